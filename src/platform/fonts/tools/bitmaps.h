// Bitmap glyph sources: PC screen fonts (.psf.gz with a Unicode table) and Unifont.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace fontgen {

// Row bytes of 8-pixel-wide glyphs by the Unicode characters they show.
using BitmapFont = std::map<char32_t, std::vector<uint8_t>>;

// A PSF 1 or 2 font of 8-pixel-wide glyphs by its Unicode table. Each glyph stands for
// the first character its table lists; the others are stand-ins (the console fonts
// draw ║ as │ and ▲ as ↑), left to a better source. Throws std::runtime_error on an
// unreadable or unsuitable file.
BitmapFont read_psf(const std::string& path);
// The 8-pixel-wide (8 x 16) glyphs of a Unifont .hex file.
BitmapFont read_unifont_hex(const std::string& path);

// A glyph table of 256 CP437 codes of `height` rows: each code from the first source
// that has its character, code 0 blank. Throws
// std::runtime_error naming the codes no source has.
std::vector<uint8_t> cp437_table(const std::vector<const BitmapFont*>& sources, int height);

// Our own 8 x 8 pointers ► and ◄, which the console font lacks and which Unifont's
// flat triangles lose when folded.
const BitmapFont& own_8x8_glyphs();

// 8 x 16 glyphs folded to 8 rows: rows 6, 7 and 8, where line-drawing characters run
// their horizontal lines, each make one row; the others merge in twos and fours.
BitmapFont folded_to_8_rows(const BitmapFont& font);

}  // namespace fontgen
