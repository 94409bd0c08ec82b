// Bitmap glyph sources: PC screen fonts (.psf.gz with a Unicode table) and Unifont.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace fontgen {

// Row bytes of 8-pixel-wide glyphs by the Unicode characters they show.
using BitmapFont = std::map<char32_t, std::vector<uint8_t>>;

// A PSF 1 or 2 font of 8-pixel-wide glyphs with its Unicode table. Throws
// std::runtime_error on an unreadable or unsuitable file.
BitmapFont read_psf(const std::string& path);
// The 8-pixel-wide (8 x 16) glyphs of a Unifont .hex file.
BitmapFont read_unifont_hex(const std::string& path);

// A glyph table of 256 CP437 codes of `height` rows: each code from the first source
// that has its character (or one of its stand-ins), code 0 blank. Throws
// std::runtime_error naming the codes no source has.
std::vector<uint8_t> cp437_table(const std::vector<const BitmapFont*>& sources, int height);

// Our own 8 x 8 glyphs for the few CP437 characters the console font lacks.
const BitmapFont& own_8x8_glyphs();

}  // namespace fontgen
