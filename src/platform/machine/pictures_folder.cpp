#include "platform/machine/pictures_folder.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <system_error>

namespace pc {

std::filesystem::path pictures_folder() {
    if (const char* xdg = std::getenv("XDG_PICTURES_DIR"); xdg && *xdg) return xdg;
    if (const char* home = std::getenv("HOME"); home && *home) {
        std::filesystem::path pictures = std::filesystem::path(home) / "Pictures";
        std::error_code error;
        if (std::filesystem::is_directory(pictures, error)) return pictures;
    }
    return ".";
}

std::filesystem::path next_numbered_picture(const std::filesystem::path& folder,
                                            const std::string& prefix) {
    for (int n = 1;; ++n) {
        char number[16];
        std::snprintf(number, sizeof number, "%03d", n);
        const std::filesystem::path stem = folder / (prefix + "-" + number);
        // Any entry takes a name, a link that leads nowhere too: the exclusive create
        // could never make it. The files written beside the picture take the number too.
        const auto taken = [&stem](const char* extension) {
            std::error_code error;
            return std::filesystem::exists(
                std::filesystem::symlink_status(stem.string() + extension, error));
        };
        if (!taken(".png") && !taken(".svg") && !taken(".csv")) return stem.string() + ".png";
    }
}

int write_new_file(const std::filesystem::path& path, const std::string& bytes) {
    std::FILE* file = std::fopen(path.c_str(), "wbx");
    if (!file) return errno;
    int error = std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size() ? 0 : errno;
    if (std::fclose(file) != 0 && error == 0) error = errno;
    if (error != 0) std::remove(path.c_str());
    return error;
}

}  // namespace pc
