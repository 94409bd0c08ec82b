// DOS paths against a sandbox of drives: no path maps to a host path outside its
// drive's folder, a path's drive is the one it names, and the DOS form of what was
// found resolves back to it. The first byte picks the current directory, the rest
// is the path.
#include <unistd.h>

#include <array>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

#include "fuzz_check.h"
#include "platform/dos/drives.h"
#include "platform/dos/paths.h"
#include "sandbox.h"

namespace {

namespace fs = std::filesystem;

// C: and D: hold a few entries, F: is a folder inside C:, E: has no disk, and
// "outside" lies on no drive.
const std::array<fs::path, 4>& current_directories() {
    static const std::array<fs::path, 4> directories = [] {
        const fs::path root = fuzz::sandbox();
        fs::create_directories(root / "c/Sub/Deeper");
        fs::create_directories(root / "c/sub2");
        fs::create_directories(root / "d/Games");
        fs::create_directories(root / "outside/away");
        fuzz::write_file(root / "c/FILE.TXT", "text");
        fuzz::write_file(root / "c/Sub/Notes.Doc", "notes");
        fuzz::write_file(root / "c/prog", "#!/bin/sh\n");
        fs::permissions(root / "c/prog", fs::perms::owner_all);
        fuzz::write_file(root / "d/Games/Game.exe", "game");
        pc::set_drive_table({{'C', (root / "c").string(), std::nullopt},
                             {'D', (root / "d").string(), std::nullopt},
                             {'E', (root / "e").string(), std::nullopt},
                             {'F', (root / "c/Sub").string(), std::nullopt}});
        return std::array<fs::path, 4>{root / "c", root / "c/Sub/Deeper", root / "d/Games",
                                       root / "outside/away"};
    }();
    return directories;
}

bool is_plain(const fs::path& below) {
    if (below == ".") return true;  // the drive's folder itself
    for (const fs::path& part : below)
        if (part == "." || part == ".." || part.empty()) return false;
    return true;
}

char named_drive(std::string_view path) {
    if (path.size() >= 2 && path[1] == ':' && std::isalpha(uint8_t(path[0])))
        return char(std::toupper(uint8_t(path[0])));
    if (!path.empty() && path[0] == '/') return 'C';
    return 0;
}

void check_mapping(std::string_view dos_path, bool on_a_drive) {
    const std::optional<pc::HostPath> host = pc::dos_resolve(dos_path);
    if (!host) return;
    const char named = named_drive(dos_path);
    if (named) fuzz::check(host->drive == named, "path resolved on another drive");
    if (!host->drive) {
        fuzz::check(!named && !on_a_drive, "a path on a drive left every drive");
        return;
    }
    const pc::Drive* drive = pc::find_drive(host->drive);
    fuzz::check(drive != nullptr, "resolved on an unmapped drive");
    const fs::path path(host->path);
    fuzz::check(fuzz::lies_within(path, drive->folder), "path outside its drive's folder");
    fuzz::check(is_plain(path.lexically_relative(drive->folder)), "host path not plain");
    if (!host->exists) return;
    const std::optional<std::string> back = pc::dos_path_from_host(host->path);
    fuzz::check(back.has_value(), "found entry has no DOS path");
    const std::optional<pc::HostPath> again = pc::dos_resolve(*back);
    fuzz::check(again && again->path == host->path, "DOS path of an entry resolves elsewhere");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    const auto& directories = current_directories();
    const std::size_t current = data[0] % directories.size();
    if (chdir(directories[current].c_str()) != 0) fuzz::fail("cannot enter the sandbox");
    std::string_view dos_path(reinterpret_cast<const char*>(data) + 1, size - 1);
    dos_path = dos_path.substr(0, dos_path.find('\0'));  // DOS ends a path at a NUL
    check_mapping(dos_path, current + 1 < directories.size());
    return 0;
}
