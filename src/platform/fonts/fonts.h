// Glyph tables generated at build time from Debian's font packages.
#pragma once

#include <array>
#include <cstdint>

namespace fonts {

// 8 x 8 glyphs of the 256 CP437 codes, 8 row bytes each, bit 7 the leftmost pixel.
extern const std::array<uint8_t, 256 * 8> BITMAP_8X8;
// 8 x 16 glyphs of the 256 CP437 codes for the text screen in a window.
extern const std::array<uint8_t, 256 * 16> BITMAP_8X16;

}  // namespace fonts
