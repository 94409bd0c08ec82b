/*
 * Computes the 256 colours from the bits of their index and hands a clamped range of them to the
 * video BIOS in one call.
 */
#include "ui/video/palette.h"

#include <algorithm>
#include <vector>

#include "platform/vga/io.h"

namespace ui::video {

// Index 200 gives red 63 - 8 = 55, green 3025 / 63 = 48 and blue 63 - 36 = 27.
PaletteEntry palette_entry(int index) {
    int red = index & 63;
    if (index & 0x40) red = 63 - red;
    int blue = (index >> 1) & 63;
    if (index & 0x80) blue = 63 - blue;
    return {uint8_t(red), uint8_t(red * red / 63), uint8_t(blue)};
}

PaletteTable build_palette() {
    PaletteTable table;
    for (int i = 0; i < int(table.size()); ++i) table[i] = palette_entry(i);
    return table;
}

void load_palette_block(const PaletteTable& table, int first, int count) {
    // A first of 256 is allowed: count then clamps to 0.
    first = std::clamp(first, 0, int(table.size()));
    count = std::clamp(count, 0, int(table.size()) - first);
    std::vector<uint8_t> triples;
    for (int i = first; i < first + count; ++i) {
        triples.insert(triples.end(), {table[i].red, table[i].green, table[i].blue});
    }
    pc::vga::Registers r{.ax = 0x1012, .bx = uint16_t(first), .cx = uint16_t(count)};
    pc::int10(r, triples);
}

}  // namespace ui::video
