// The viewer's screen: status line on row 1, 23 text rows, the arrow row with the
// mouse arrow cells, and the help, reading and line-number boxes over them.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "viewer/status_text.h"

namespace viewer {

// "Scrollet For Quillet Ver 1.00." and the product notice.
std::string_view banner();

// Console window, colours and cursor while the document is shown.
void enter_text_area();
void draw_status_line(const StatusFields& fields, bool with_arrows);
void blank_arrows(bool with_arrows);

void clear_text_area();
// Text row 1 .. 23: the text from the first column, blanks after it.
void write_text_row(int text_row, std::string_view text);
// Moves the text rows up one (Down key) and writes the new last row.
void scroll_text_up(std::string_view last_row);
// Moves the text rows down one (Up key) and writes the new first row.
void scroll_text_down(std::string_view first_row);

void open_reading_box();
void show_help();
// The line number typed, or nothing after Esc.
std::optional<int64_t> ask_line_number();

}  // namespace viewer
