#include "shell/program_files.h"

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

namespace shell {

namespace fs = std::filesystem;

namespace {

fs::path program_host_directory() {
    std::error_code error;
    fs::path exe = fs::read_symlink("/proc/self/exe", error);
    return error ? fs::current_path() : exe.parent_path();
}

bool same_ignoring_case(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (std::tolower(static_cast<unsigned char>(a[i])) !=
            std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    }
    return true;
}

// The entry of a folder whose name matches in any case, the exact case first.
std::optional<fs::path> find_entry(const fs::path& folder, std::string_view name) {
    std::error_code error;
    if (fs::exists(folder / name, error)) return folder / name;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder, error)) {
        if (same_ignoring_case(entry.path().filename().string(), name)) return entry.path();
    }
    return std::nullopt;
}

bool is_executable(const fs::path& path) {
    return fs::is_regular_file(path) && access(path.c_str(), X_OK) == 0;
}

// "Tamo.Exe" in a folder: the program itself, or a file of that name.
std::optional<fs::path> find_viewer_in(const fs::path& folder) {
    for (std::string_view name : {"Tamo.Exe", "Tamo"}) {
        if (auto found = find_entry(folder, name); found && is_executable(*found)) return found;
    }
    return std::nullopt;
}

std::vector<fs::path> search_path() {
    std::vector<fs::path> folders;
    const char* path = std::getenv("PATH");
    std::string_view rest = path ? path : "";
    while (!rest.empty()) {
        std::size_t colon = rest.find(':');
        std::string_view folder = rest.substr(0, colon);
        if (!folder.empty()) folders.emplace_back(folder);
        rest = colon == std::string_view::npos ? std::string_view() : rest.substr(colon + 1);
    }
    return folders;
}

}  // namespace

std::string program_file(std::string_view name) {
    fs::path folder = program_host_directory();
    return find_entry(folder, name).value_or(folder / name).string();
}

std::optional<std::string> find_viewer() {
    if (auto found = find_viewer_in(program_host_directory())) return found->string();
    for (const fs::path& folder : search_path()) {
        if (auto found = find_viewer_in(folder)) return found->string();
    }
    return std::nullopt;
}

std::string manual_path() { return program_file("Manual.Doc"); }

}  // namespace shell
