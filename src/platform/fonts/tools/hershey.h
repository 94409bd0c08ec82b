// Reads Hershey fonts in the .jhf form of hershey-fonts-data.
#pragma once

#include <string>
#include <vector>

#include "glyph.h"

namespace fontgen {

// The glyphs of a .jhf file in order (the ASCII fonts hold codes 20h-7Fh), coordinates
// doubled to half units. Throws std::runtime_error on an unreadable file.
std::vector<Glyph> read_jhf(const std::string& path);

// One glyph in .jhf coordinate letters ('R' is 0): "LR" then points, " R" lifting the pen.
Glyph parse_jhf_glyph(const std::string& letters);

}  // namespace fontgen
