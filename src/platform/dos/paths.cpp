#include "platform/dos/paths.h"

#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <vector>

#include "platform/dos/dos_call.h"
#include "platform/dos/drives.h"
#include "platform/dos/errors.h"
#include "platform/machine/cp437.h"

namespace pc {

namespace {

constexpr std::string_view EXE_SUFFIX = ".exe";

struct ParsedPath {
    char drive = 0;  // 0: the current drive
    bool rooted = false;
    bool on_host_root = false;  // began with "/": drive C:, from its root
    std::vector<std::string> components;
};

bool is_separator(char c) {
    return c == '\\' || c == '/';
}

ParsedPath parse(std::string_view text) {
    ParsedPath parsed;
    if (text.size() >= 2 && text[1] == ':' && std::isalpha(static_cast<unsigned char>(text[0]))) {
        parsed.drive = static_cast<char>(std::toupper(static_cast<unsigned char>(text[0])));
        text.remove_prefix(2);
    } else if (!text.empty() && text.front() == '/') {
        parsed.drive = 'C';
        parsed.on_host_root = true;
    }
    parsed.rooted = !text.empty() && is_separator(text.front());
    while (!text.empty()) {
        std::size_t end = 0;
        while (end < text.size() && !is_separator(text[end])) ++end;
        if (end > 0) parsed.components.emplace_back(text.substr(0, end));
        text.remove_prefix(std::min(end + 1, text.size()));
    }
    return parsed;
}

std::string join(const std::string& folder, std::string_view name) {
    return folder == "/" ? "/" + std::string(name) : folder + "/" + std::string(name);
}

bool entry_exists(const std::string& path) {
    struct stat info {};
    return lstat(path.c_str(), &info) == 0;
}

bool is_executable_file(const std::string& path) {
    struct stat info {};
    return stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode) && (info.st_mode & 0111);
}

// NAME.EXE with a NAME that can name a program ("..EXE" cannot: its NAME is "." ).
bool ends_with_exe(std::string_view name) {
    if (name.size() <= EXE_SUFFIX.size()) return false;
    const std::string_view bare = name.substr(0, name.size() - EXE_SUFFIX.size());
    return bare != "." && bare != ".." && dos_same_name(name.substr(bare.size()), EXE_SUFFIX);
}

// The entries of a folder whose names equal name in any case, in name order.
std::vector<std::string> entries_named(const std::string& folder, std::string_view name) {
    std::vector<std::string> found;
    DIR* dir = opendir(folder.c_str());
    if (!dir) return found;
    while (const dirent* entry = readdir(dir))
        if (dos_same_name(entry->d_name, name)) found.emplace_back(entry->d_name);
    closedir(dir);
    std::sort(found.begin(), found.end());
    return found;
}

// The host entry of folder that a DOS name means, if there is one. NAME.EXE is the
// entry NAME when nothing is named NAME.EXE: an executable first, else whatever holds
// that name (a new NAME.EXE is made as NAME, so that is the file it would replace).
std::optional<std::string> match_entry(const std::string& folder, std::string_view name) {
    if (entry_exists(join(folder, name))) return std::string(name);
    std::vector<std::string> named = entries_named(folder, name);
    if (!named.empty()) return named.front();
    if (!ends_with_exe(name)) return std::nullopt;
    std::string_view bare = name.substr(0, name.size() - EXE_SUFFIX.size());
    if (is_executable_file(join(folder, bare))) return std::string(bare);
    std::vector<std::string> candidates = entries_named(folder, bare);
    for (const std::string& candidate : candidates)
        if (is_executable_file(join(folder, candidate))) return candidate;
    if (entry_exists(join(folder, bare))) return std::string(bare);
    if (!candidates.empty()) return candidates.front();
    return std::nullopt;
}

// DOS refuses these in a name, and a name that ends in a blank.
bool dos_accepts_name(std::string_view name) {
    constexpr std::string_view REFUSED = "\"*+,:;<=>?[]|";
    for (char c : name)
        if (uint8_t(c) < 0x20 || REFUSED.find(c) != std::string_view::npos) return false;
    return !name.empty() && name.back() != ' ';
}

bool is_ascii(std::string_view name) {
    for (char c : name)
        if (uint8_t(c) >= 0x80) return false;
    return true;
}

// The entry a DOS name (code page 437) means: the name's own bytes first, then its
// characters as the file system spells them (UTF-8).
std::optional<std::string> match_dos_name(const std::string& folder, std::string_view name) {
    std::optional<std::string> found = match_entry(folder, name);
    if (found || is_ascii(name)) return found;
    return match_entry(folder, cp437_to_utf8(name));
}

// The name a new entry gets: in UTF-8, lower case, and NAME.EXE as name.
std::string new_name(std::string_view name, bool last) {
    std::string lower = cp437_to_utf8(dos_lower(name));
    if (!last || !ends_with_exe(name)) return lower;
    return lower.substr(0, lower.size() - EXE_SUFFIX.size());
}

std::string host_cwd() {
    std::vector<char> buffer(4096);
    while (!getcwd(buffer.data(), buffer.size())) {
        if (errno != ERANGE) return "/";
        buffer.resize(buffer.size() * 2);
    }
    return buffer.data();
}

// Components of host_path below folder ("/a/b" under "/a" is {"b"}).
std::vector<std::string> components_below(const std::string& folder, const std::string& path) {
    ParsedPath below = parse(std::string_view(path).substr(folder == "/" ? 0 : folder.size()));
    return below.components;
}

std::string current_host_directory(const Drive& drive) {
    if (dos_current_drive() == drive.letter) return host_cwd();
    return remembered_folder(drive.letter).value_or(drive.folder);
}

struct WalkStart {
    const Drive* drive = nullptr;
    std::string root;                // the folder ".." never leaves
    std::vector<std::string> below;  // components from root to the start
};

std::optional<WalkStart> walk_start(const ParsedPath& parsed) {
    char letter = parsed.drive ? parsed.drive : dos_current_drive();
    WalkStart start;
    start.drive = letter ? find_drive(letter) : nullptr;
    if (letter && !start.drive) {
        set_extended_error(DOS_INVALID_DRIVE);
        return std::nullopt;
    }
    if (!start.drive) {  // the current directory lies on no mapped drive
        start.root = "/";
        if (!parsed.rooted) start.below = components_below("/", host_cwd());
        return start;
    }
    if (!wait_for_disk(*start.drive)) return std::nullopt;
    start.root = start.drive->folder;
    if (!parsed.rooted)
        start.below = components_below(start.root, current_host_directory(*start.drive));
    return start;
}

std::string host_of(const std::string& root, const std::vector<std::string>& below) {
    std::string path = root;
    for (const std::string& name : below) path = join(path, name);
    return path;
}

std::nullopt_t path_not_found() {
    set_extended_error(DOS_PATH_NOT_FOUND);
    return std::nullopt;
}

bool is_directory(const std::string& path) {
    struct stat info {};
    return stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

// A walk down the components of a path from a start below a root that ".." never
// leaves. Past the first missing component the rest are new names.
struct Walk {
    std::string root;
    std::vector<std::string> below;
    bool exists = true;

    std::string host() const { return host_of(root, below); }

    // False when the component cannot be there: ".." above the root or out of a
    // missing folder, a name under something that is not a folder, a new name that
    // DOS refuses.
    bool step(const std::string& name, bool last) {
        if (name == ".") return true;
        if (name == "..") {
            if (below.empty() || !exists) return false;
            below.pop_back();
            return true;
        }
        std::string folder = host();
        std::optional<std::string> found;
        if (exists) {
            found = match_dos_name(folder, name);
            if (!found && !is_directory(folder)) return false;
        }
        if (!found && !dos_accepts_name(name)) return false;
        exists = found.has_value();
        below.push_back(found ? *found : new_name(name, last));
        return true;
    }
};

}  // namespace

std::optional<HostPath> dos_resolve(std::string_view dos_path) {
    if (dos_path.empty()) return path_not_found();
    ParsedPath parsed = parse(dos_path);
    std::optional<WalkStart> start = walk_start(parsed);
    if (!start) return std::nullopt;
    Walk walk{start->root, start->below};
    for (std::size_t i = 0; i < parsed.components.size(); ++i) {
        if (!walk.step(parsed.components[i], i + 1 == parsed.components.size()))
            return path_not_found();
    }
    return HostPath{walk.host(), start->drive ? start->drive->letter : char(0), walk.exists};
}

std::optional<std::string> dos_path_from_host(std::string_view host_path) {
    const Drive* drive = drive_of_host_path(host_path);
    if (!drive) return std::nullopt;
    std::string dos = std::string(1, drive->letter) + ":";
    std::vector<std::string> below = components_below(drive->folder, std::string(host_path));
    if (below.empty()) return dos + "\\";
    for (const std::string& name : below) dos += "\\" + name;
    return dos;
}

char dos_current_drive() {
    const Drive* drive = drive_of_host_path(host_cwd());
    return drive ? drive->letter : char(0);
}

bool dos_set_current_drive(char letter) {
    const Drive* drive = find_drive(letter);
    if (!drive) {
        set_extended_error(DOS_INVALID_DRIVE);
        return false;
    }
    if (dos_current_drive() == drive->letter) return true;
    std::string target = current_host_directory(*drive);
    std::string here = host_cwd();
    if (chdir(target.c_str()) != 0) {
        set_host_error(errno);
        return false;
    }
    if (const Drive* left = drive_of_host_path(here)) remember_folder(left->letter, here);
    return true;
}

std::optional<std::string> dos_current_directory(char letter) {
    const Drive* drive = find_drive(letter);
    if (!drive) return std::nullopt;
    std::string directory;
    for (const std::string& name : components_below(drive->folder, current_host_directory(*drive)))
        directory += "\\" + name;
    return directory.empty() ? "\\" : directory;
}

bool dos_chdir(std::string_view dos_path) {
    std::optional<HostPath> target = dos_resolve(dos_path);
    if (!target) return false;
    if (!target->exists || !is_directory(target->path)) {
        path_not_found();
        return false;
    }
    if (target->drive && target->drive != dos_current_drive()) {
        remember_folder(target->drive, target->path);
        return true;
    }
    if (chdir(target->path.c_str()) != 0) {
        set_host_error(errno);
        return false;
    }
    return true;
}

std::optional<std::string> dos_program_directory() {
    return dos_path_from_host(program_folder());
}

std::string dos_upper(std::string_view text) {
    std::string upper(text);
    for (char& c : upper)
        if (c >= 'a' && c <= 'z') c = char(c - 'a' + 'A');
    return upper;
}

std::string dos_lower(std::string_view text) {
    std::string lower(text);
    for (char& c : lower)
        if (c >= 'A' && c <= 'Z') c = char(c - 'A' + 'a');
    return lower;
}

bool dos_same_name(std::string_view a, std::string_view b) {
    return dos_upper(a) == dos_upper(b);
}

}  // namespace pc
