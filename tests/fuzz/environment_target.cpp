// QUILLET_SVGA, QUILLET_VIDEO and QUILLET_SCRIPT_FD: each value gives a valid
// setting or one printable line that names the variable, never anything else. The
// first byte picks the variable, the rest is its value.
#include <fcntl.h>
#include <unistd.h>

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "fuzz_check.h"
#include "platform/backend/backend.h"
#include "platform/backend/headless/headless_backend.h"
#include "platform/machine/machine.h"
#include "platform/vga/chip.h"

namespace {

void check_error(const std::string& error, std::string_view variable) {
    fuzz::check(error.starts_with(std::string(variable) + ": "),
                "error does not name its variable");
    for (const char c : pc::printable_line(error))
        fuzz::check(uint8_t(c) >= 0x20 && uint8_t(c) != 0x7F, "error not one printable line");
}

void check_svga(std::string_view text) {
    std::string error;
    const std::optional<pc::vga::Chip> chip = pc::vga::parse_svga_setting(text, error);
    if (!chip) return check_error(error, "QUILLET_SVGA");
    fuzz::check(error.empty(), "svga error beside a chip");
    fuzz::check(int(*chip) >= 0 && int(*chip) < pc::vga::CHIP_COUNT, "chip outside the table");
    fuzz::check(pc::vga::chip_named(pc::vga::chip_name(*chip)) == chip, "chip name round trip");
    if (!text.empty()) fuzz::check(pc::vga::chip_named(text) == chip, "chip not the one named");
}

void check_video(std::string_view text) {
    std::optional<pc::Video> video;
    std::string error;
    if (!pc::parse_video_setting(text, video, error)) return check_error(error, "QUILLET_VIDEO");
    fuzz::check(error.empty(), "video error beside a setting");
    fuzz::check(video.has_value() != text.empty(), "an empty value names a backend");
}

void check_script_fd(std::string_view text) {
    std::string error;
    const std::optional<int> fd = pc::parse_script_fd(text, error);
    if (!fd) return check_error(error, "QUILLET_SCRIPT_FD");
    fuzz::check(*fd >= 0 && fcntl(*fd, F_GETFD) >= 0, "a descriptor that is not open");
    fuzz::check(!text.empty() && text.find_first_not_of("-0123456789") == std::string_view::npos,
                "a descriptor read from more than digits");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    const std::string_view text(reinterpret_cast<const char*>(data) + 1, size - 1);
    switch (data[0] % 3) {
        case 0:
            check_svga(text);
            break;
        case 1:
            check_video(text);
            break;
        default:
            check_script_fd(text);
            break;
    }
    return 0;
}
