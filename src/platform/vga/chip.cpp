/*
 * Turns chip names into Chip values and back through one table, so that a setting's text can
 * select the chip the card imitates.
 */
#include "platform/vga/chip.h"

#include <array>
#include <string>

namespace pc::vga {

namespace {

// Entries must follow the order of Chip, since both lookups use the position as the enum value. A
// missing entry would leave an empty name.
constexpr std::array<std::string_view, CHIP_COUNT> NAMES = {
    "vesa",      "ati",     "everex",  "compaq",   "ncr", "trident",
    "video7",    "genoa",   "cirrus1", "paradise", "ct",  "tseng3000",
    "tseng4000", "ahead-a", "ahead-b", "cirrus54", "oak", "none"};

}  // namespace

std::string_view chip_name(Chip chip) {
    return NAMES[std::size_t(chip)];
}

std::optional<Chip> chip_named(std::string_view name) {
    for (int i = 0; i < CHIP_COUNT; ++i) {
        if (NAMES[i] == name) return Chip(i);
    }
    return std::nullopt;
}

std::optional<Chip> parse_svga_setting(std::string_view text, std::string& error) {
    if (text.empty()) return Chip::vesa;
    auto chip = chip_named(text);
    if (!chip) error = "QUILLET_SVGA: \"" + std::string(text) + "\" is not a known chip";
    return chip;
}

}  // namespace pc::vga
