// Writes the generated C++ source of the glyph tables.
#pragma once

#include <ostream>
#include <string>
#include <vector>

#include "stroke_font.h"

namespace fontgen {

void emit_bitmap(std::ostream& out, const std::string& name, const std::vector<uint8_t>& table);
void emit_stroke_font(std::ostream& out, const std::string& name, const StrokeFontGlyphs& glyphs);

}  // namespace fontgen
