// A chunk of the document made ready for a screen row.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace viewer {

inline constexpr int SCREEN_COLUMNS = 80;

// Copies bytes until the chunk ends or 79 or more are out; a tab gives 8 blanks (no
// tab stops), carriage returns and line feeds are dropped. At most 86 bytes.
std::string expand_chunk(std::string_view chunk);

// The 80 characters a row shows for an expanded text: the text from the first column,
// blanks after it; text past the right edge continues at the left edge of the row.
std::array<uint8_t, SCREEN_COLUMNS> row_characters(std::string_view text);

}  // namespace viewer
