#include "services/program_files.h"

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/dos/paths.h"
#include "services/program_state.h"

namespace services {

namespace {

bool is_executable(const std::string& path) {
    return std::filesystem::is_regular_file(path) && access(path.c_str(), X_OK) == 0;
}

// "Tamo.Exe" in a DOS folder: the program itself, or a file of that name.
std::optional<std::string> viewer_in(const std::string& dos_folder) {
    std::string folder = dos_folder.ends_with('\\') ? dos_folder : dos_folder + "\\";
    std::optional<pc::HostPath> found = pc::dos_resolve(folder + "Tamo.Exe");
    if (found && found->exists && is_executable(found->path)) return found->path;
    return std::nullopt;
}

// The search path's folders in their DOS form; those on no mapped drive are not searched.
std::vector<std::string> search_path() {
    std::vector<std::string> folders;
    const char* path = std::getenv("PATH");
    std::string_view rest = path ? path : "";
    while (!rest.empty()) {
        std::size_t colon = rest.find(':');
        std::string_view folder = rest.substr(0, colon);
        if (auto dos = pc::dos_path_from_host(folder); dos && !folder.empty()) {
            folders.push_back(*dos);
        }
        rest = colon == std::string_view::npos ? std::string_view() : rest.substr(colon + 1);
    }
    return folders;
}

}  // namespace

std::string program_file(std::string_view name) {
    std::string folder =
        program_directory.ends_with('\\') ? program_directory : program_directory + "\\";
    std::optional<pc::HostPath> found = pc::dos_resolve(folder + std::string(name));
    return found ? found->path : std::string(name);
}

std::optional<std::string> find_viewer() {
    if (auto found = viewer_in(program_directory)) return found;
    for (const std::string& folder : search_path()) {
        if (auto found = viewer_in(folder)) return found;
    }
    return std::nullopt;
}

std::string manual_path() {
    return program_file("Manual.Doc");
}

}  // namespace services
