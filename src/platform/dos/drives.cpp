#include "platform/dos/drives.h"

#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include <cctype>
#include <charconv>
#include <cstdlib>
#include <map>

#include "platform/machine/machine.h"

namespace pc {

namespace {

std::string without_trailing_slashes(std::string_view folder) {
    while (folder.size() > 1 && folder.back() == '/') folder.remove_suffix(1);
    return std::string(folder);
}

bool all_digits(std::string_view text) {
    if (text.empty()) return false;
    for (char c : text)
        if (!std::isdigit(static_cast<unsigned char>(c))) return false;
    return true;
}

// "A=/path[:CAPACITY]"; the last colon starts the capacity.
std::optional<Drive> parse_entry(std::string_view entry, std::string& error) {
    if (entry.size() < 3 || entry[1] != '=' ||
        !std::isalpha(static_cast<unsigned char>(entry[0]))) {
        error = "expected LETTER=/folder[:CAPACITY] in \"" + std::string(entry) + "\"";
        return std::nullopt;
    }
    Drive drive;
    drive.letter = static_cast<char>(std::toupper(static_cast<unsigned char>(entry[0])));
    std::string_view folder = entry.substr(2);
    std::size_t colon = folder.rfind(':');
    if (colon != std::string_view::npos) {
        std::string_view digits = folder.substr(colon + 1);
        uint64_t capacity = 0;
        auto [end, status] =
            std::from_chars(digits.data(), digits.data() + digits.size(), capacity);
        if (!all_digits(digits) || status != std::errc() || end != digits.data() + digits.size()) {
            error = "bad capacity \"" + std::string(digits) + "\" for drive " + drive.letter;
            return std::nullopt;
        }
        drive.capacity = capacity;
        folder = folder.substr(0, colon);
    }
    if (folder.empty() || folder.front() != '/') {
        error = std::string("the folder of drive ") + drive.letter + " must be an absolute path";
        return std::nullopt;
    }
    drive.folder = without_trailing_slashes(folder);
    return drive;
}

bool maps(const std::vector<Drive>& drives, char letter) {
    for (const Drive& drive : drives)
        if (drive.letter == letter) return true;
    return false;
}

std::vector<Drive>& table() {
    static std::vector<Drive> drives = [] {
        const char* text = std::getenv("QUILLET_DRIVES");
        std::string error;
        auto parsed = parse_drive_table(text ? text : "", error);
        if (!parsed || !drive_folders_exist(*parsed, error))
            fail_configuration("QUILLET_DRIVES: " + error);
        auto with_program = with_program_drive(*parsed, program_folder());
        if (!with_program)
            fail_configuration("QUILLET_DRIVES: no drive letter is left for the program's folder");
        return *with_program;
    }();
    return drives;
}

// Host paths, by drive letter.
std::map<char, std::string>& remembered_folders() {
    static std::map<char, std::string> folders;
    return folders;
}

}  // namespace

std::optional<std::vector<Drive>> parse_drive_table(std::string_view text, std::string& error) {
    std::vector<Drive> drives;
    for (bool more = !text.empty(); more;) {
        std::size_t comma = text.find(',');
        auto drive = parse_entry(text.substr(0, comma), error);
        if (!drive) return std::nullopt;
        if (maps(drives, drive->letter)) {
            error = std::string("drive ") + drive->letter + " is mapped twice";
            return std::nullopt;
        }
        drives.push_back(*drive);
        more = comma != std::string_view::npos;
        if (more) text.remove_prefix(comma + 1);
    }
    // Mapping a stick leaves the host's own folders where users type them.
    if (!maps(drives, 'C')) drives.push_back(Drive{'C', "/", std::nullopt});
    return drives;
}

bool drive_folders_exist(const std::vector<Drive>& drives, std::string& error) {
    for (const Drive& drive : drives) {
        if (drive_ready(drive)) continue;
        error = std::string("the folder of drive ") + drive.letter + ", " + drive.folder +
                ", is not a folder";
        return false;
    }
    return true;
}

std::optional<std::vector<Drive>> with_program_drive(std::vector<Drive> drives,
                                                     const std::string& folder) {
    for (const Drive& drive : drives)
        if (host_path_within(folder, drive.folder)) return drives;
    for (char letter : std::string_view("CDEFGHIJKLMNOPQRSTUVWXYZAB")) {
        if (maps(drives, letter)) continue;
        drives.push_back(Drive{letter, folder, std::nullopt, true});
        return drives;
    }
    return std::nullopt;
}

std::string program_folder() {
    std::string exe(4096, '\0');
    ssize_t length = readlink("/proc/self/exe", exe.data(), exe.size());
    if (length <= 0 || std::size_t(length) == exe.size()) return "/";
    exe.resize(std::size_t(length));
    std::size_t slash = exe.rfind('/');
    return slash == 0 || slash == std::string::npos ? "/" : exe.substr(0, slash);
}

const std::vector<Drive>& drive_table() {
    return table();
}

void set_drive_table(std::vector<Drive> drives) {
    for (Drive& drive : drives) drive.folder = without_trailing_slashes(drive.folder);
    table() = std::move(drives);
    remembered_folders().clear();
}

std::optional<std::string> remembered_folder(char letter) {
    auto known = remembered_folders().find(letter);
    if (known == remembered_folders().end()) return std::nullopt;
    return known->second;
}

void remember_folder(char letter, std::string host_path) {
    remembered_folders()[letter] = std::move(host_path);
}

const Drive* find_drive(char letter) {
    char upper = static_cast<char>(std::toupper(static_cast<unsigned char>(letter)));
    for (const Drive& drive : table())
        if (drive.letter == upper) return &drive;
    return nullptr;
}

bool host_path_within(std::string_view path, std::string_view folder) {
    if (folder == "/") return !path.empty() && path.front() == '/';
    if (path.substr(0, folder.size()) != folder) return false;
    return path.size() == folder.size() || path[folder.size()] == '/';
}

const Drive* drive_of_host_path(std::string_view host_path) {
    const Drive* best = nullptr;
    for (const Drive& drive : table()) {
        if (!host_path_within(host_path, drive.folder)) continue;
        if (!best || drive.folder.size() > best->folder.size()) best = &drive;
    }
    return best;
}

bool drive_ready(const Drive& drive) {
    struct stat info {};
    return stat(drive.folder.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

bool drive_write_protected(const Drive& drive) {
    if (drive.write_protected) return true;
    struct stat info {};
    if (stat(drive.folder.c_str(), &info) != 0) return false;
    if ((info.st_mode & 0222) == 0) return true;
    struct statvfs fs {};
    return statvfs(drive.folder.c_str(), &fs) == 0 && (fs.f_flag & ST_RDONLY);
}

}  // namespace pc
