// The 256-colour palette of the extended graph screen and the DAC block load.
#pragma once

#include <array>
#include <cstdint>

namespace ui::video {

struct PaletteEntry {
    uint8_t red = 0, green = 0, blue = 0;  // 0..63
    friend bool operator==(const PaletteEntry&, const PaletteEntry&) = default;
};

using PaletteTable = std::array<PaletteEntry, 256>;

// Red ramps with the low six bits (down again when bit 6 is set), green is red
// squared over 63, blue ramps with bits 1-6 (down again when bit 7 is set).
PaletteEntry palette_entry(int index);
PaletteTable build_palette();

// Sets DAC registers first .. first + count - 1 to the table's entries of the same
// numbers, through the video BIOS (AX=1012h).
void load_palette_block(const PaletteTable& table, int first, int count);

}  // namespace ui::video
