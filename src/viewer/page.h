// The page model: which lines the 23 text rows show and how each command moves them.
// The screen work a move needs is returned, not done, so the arithmetic stands alone.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "viewer/document.h"

namespace viewer {

inline constexpr int64_t PAGE_ROWS = 23;
inline constexpr int64_t MAX_COLUMN = 100000;

struct View {
    int64_t bottom = PAGE_ROWS;  // L: the page shows lines L - 23 .. L - 1
    int64_t column = 0;          // H: bytes skipped at the start of every shown line
    int64_t top() const { return bottom - PAGE_ROWS; }
};

// What the screen must do after a move.
enum class Redraw {
    none,
    page,            // page draw
    cleared_page,    // clear the text area, then page draw
    line_at_top,     // move the rows down one, `line` on the first row
    line_at_bottom,  // move the rows up one, `line` on the last row
};

struct Move {
    Redraw redraw = Redraw::none;
    int64_t line = 0;
};

Move line_up(View& view, const LineIndex& lines);
Move line_down(View& view, const LineIndex& lines);
Move page_up(View& view, const LineIndex& lines);
Move page_down(View& view, const LineIndex& lines);
Move to_start(View& view, const LineIndex& lines);
Move to_end(View& view, const LineIndex& lines);
Move column_left(View& view, const LineIndex& lines);
Move column_right(View& view, const LineIndex& lines);
Move column_home(View& view, const LineIndex& lines);
Move column_end(View& view, const LineIndex& lines);
// The line-number box's answer: that line on top, at most line N.
Move to_line(View& view, const LineIndex& lines, int64_t line);

// COMPLETE: top x 100 / lines, but 100 once the page reaches the last line.
int64_t complete_percent(const View& view, const LineIndex& lines);

// The text of one line at the column offset, expanded; empty when the offset passes
// the line's end.
std::string line_text(const Document& document, int64_t line, int64_t column);
// The rows a page draw writes, from the first text row; the rows below them keep
// what they showed. At most 23 chunks are read.
std::vector<std::string> page_rows(const Document& document, const View& view);
// The first page: the document read in sequence from its start, a chunk a row, so a
// long line continues on the rows below.
std::vector<std::string> first_page_rows(const Document& document);

}  // namespace viewer
