#include "platform/machine/pictures_folder.h"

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
        std::filesystem::path candidate = folder / (prefix + "-" + number + ".png");
        std::error_code error;
        if (!std::filesystem::exists(candidate, error)) return candidate;
    }
}

}  // namespace pc
