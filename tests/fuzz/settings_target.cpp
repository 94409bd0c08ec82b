// The QUILLET_* settings: each parser gives a clear error or a valid value, never
// anything else. The first byte picks the setting, the rest is its text.
#include <algorithm>
#include <array>
#include <cctype>
#include <cstdint>
#include <string>
#include <string_view>

#include "fuzz_check.h"
#include "platform/backend/sdl/window_settings.h"
#include "platform/dos/drives.h"
#include "platform/machine/machine.h"
#include "platform/machine/overrides.h"

namespace {

constexpr std::array<int, 7> CPUS = {86, 88, 186, 188, 286, 386, 486};

// As the user reads an error: one line of printable characters.
void check_one_line(const std::string& error) {
    for (const char c : pc::printable_line(error))
        fuzz::check(uint8_t(c) >= 0x20 && uint8_t(c) != 0x7F, "error not one printable line");
}

void check_machine(std::string_view text) {
    std::string error;
    const auto overrides = pc::parse_machine_overrides(text, error);
    if (!overrides) {
        fuzz::check(error.starts_with("QUILLET_MACHINE: "), "machine error unnamed");
        check_one_line(error);
        return;
    }
    fuzz::check(error.empty(), "machine error beside a value");
    if (overrides->cpu)
        fuzz::check(std::find(CPUS.begin(), CPUS.end(), *overrides->cpu) != CPUS.end(), "cpu");
    if (overrides->fpu) fuzz::check(*overrides->fpu >= 0 && *overrides->fpu <= 4, "fpu");
    if (overrides->irq) fuzz::check(*overrides->irq >= 0 && *overrides->irq <= 15, "irq");
    if (overrides->memory)
        fuzz::check(*overrides->memory >= 0 && *overrides->memory <= 1LL << 40, "memory");
}

void check_drives(std::string_view text) {
    std::string error;
    const auto drives = pc::parse_drive_table(text, error);
    if (!drives) {
        fuzz::check(!error.empty(), "drive error empty");
        check_one_line(error);
        return;
    }
    fuzz::check(std::any_of(drives->begin(), drives->end(),
                            [](const pc::Drive& drive) { return drive.letter == 'C'; }),
                "C: unmapped");
    for (std::size_t i = 0; i < drives->size(); ++i) {
        const pc::Drive& drive = (*drives)[i];
        fuzz::check(drive.letter >= 'A' && drive.letter <= 'Z', "drive letter");
        fuzz::check(drive.folder.starts_with('/'), "drive folder not absolute");
        fuzz::check(drive.folder == "/" || !drive.folder.ends_with('/'), "trailing slash");
        for (std::size_t j = 0; j < i; ++j)
            fuzz::check((*drives)[j].letter != drive.letter, "drive mapped twice");
    }
}

void check_scale(std::string_view text) {
    const auto scale = pc::sdl::parse_scale(text);
    if (scale) fuzz::check(*scale >= 1 && *scale <= 4, "scale outside 1-4");
}

void check_window_place(std::string_view text) {
    const auto place = pc::sdl::parse_window_place(text);
    if (!place) return;
    fuzz::check(place->scale >= 1 && place->scale <= 4, "window scale outside 1-4");
    const auto again = pc::sdl::parse_window_place(pc::sdl::format_window_place(*place));
    fuzz::check(again && *again == *place, "window place does not survive its own text");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    const std::string_view text(reinterpret_cast<const char*>(data) + 1, size - 1);
    switch (data[0] % 4) {
        case 0:
            check_machine(text);
            break;
        case 1:
            check_drives(text);
            break;
        case 2:
            check_scale(text);
            break;
        default:
            check_window_place(text);
            break;
    }
    return 0;
}
