// Assembles a 256-glyph CP437 stroke font from a Hershey Latin font, a Hershey Greek
// font and our own glyphs for what the Hershey sets do not hold.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "glyph.h"

namespace fontgen {

using StrokeFontGlyphs = std::array<Glyph, 256>;

// The Hershey Greek sets place their letters at ASCII codes in one of two ways:
// simplex by transliteration (G Gamma, Q Theta, W Omega), complex in alphabetical
// order (C Gamma, H Theta, X Omega).
enum class GreekOrder { TRANSLITERATED, ALPHABETICAL };

// `latin` and `greek` are the 96 glyphs of ASCII-ordered .jhf files (codes 20h-7Fh).
// With small_sizes, the digits and the letters that blur at sizes 3 and 4 get shapes
// of our own. Throws std::runtime_error when a code other than the blanks (0, 20h,
// FFh) is left without strokes.
StrokeFontGlyphs build_stroke_font(const std::vector<Glyph>& latin, const std::vector<Glyph>& greek,
                                   GreekOrder order, bool small_sizes = false);

// A glyph of our own, in whole Hershey units: "LEFT RIGHT | stroke ; stroke ...", each
// stroke either "x,y x,y ..." (a polyline), "P x,y ..." (a filled polygon),
// "C x,y,r" (a circle) or "D x,y,r" (a disc).
Glyph own_glyph(const std::string& text);

}  // namespace fontgen
