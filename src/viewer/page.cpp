#include "viewer/page.h"

#include <algorithm>

#include "viewer/text_row.h"

namespace viewer {

namespace {

int64_t last_line(const LineIndex& lines) {
    return int64_t(lines.line_feeds());
}
int64_t line_count(const LineIndex& lines) {
    return int64_t(lines.line_count());
}

Move redraw_page() {
    return {Redraw::page, 0};
}

}  // namespace

Move line_up(View& view, const LineIndex&) {
    if (view.top() - 1 < 0) {
        view.bottom = PAGE_ROWS;
        return {};
    }
    --view.bottom;
    return {Redraw::line_at_top, view.top()};
}

Move line_down(View& view, const LineIndex& lines) {
    if (view.bottom > last_line(lines)) return {};
    return {Redraw::line_at_bottom, view.bottom++};
}

Move page_up(View& view, const LineIndex&) {
    if (view.top() <= 0) return {};
    view.bottom -= PAGE_ROWS - 1;  // one line of the old page stays in sight
    if (view.top() < 0) view.bottom = PAGE_ROWS;
    return redraw_page();
}

Move page_down(View& view, const LineIndex& lines) {
    if (view.bottom >= line_count(lines)) return {};
    const bool passes_end = view.bottom > line_count(lines) - PAGE_ROWS;
    view.bottom += PAGE_ROWS - 1;
    return {passes_end ? Redraw::cleared_page : Redraw::page, 0};
}

Move to_start(View& view, const LineIndex&) {
    if (view.top() <= 0 && view.column <= 0) return {};
    view = View{};
    return redraw_page();
}

Move to_end(View& view, const LineIndex& lines) {
    if (view.bottom >= line_count(lines) && view.column <= 0) return {};
    view.bottom = std::max(line_count(lines), PAGE_ROWS);
    view.column = 0;
    return redraw_page();
}

Move column_left(View& view, const LineIndex&) {
    if (view.column <= 0) return {};
    --view.column;
    return redraw_page();
}

Move column_right(View& view, const LineIndex&) {
    if (view.column >= MAX_COLUMN) return {};
    ++view.column;
    return redraw_page();
}

Move column_home(View& view, const LineIndex&) {
    if (view.column == 0) return {};
    view.column = 0;
    return redraw_page();
}

Move column_end(View& view, const LineIndex&) {
    if (view.column == MAX_COLUMN) return {};
    view.column = MAX_COLUMN;
    return redraw_page();
}

Move to_line(View& view, const LineIndex& lines, int64_t line) {
    view.bottom = std::clamp<int64_t>(line, 0, last_line(lines)) + PAGE_ROWS;
    const bool passes_end = view.bottom >= line_count(lines);
    return {passes_end ? Redraw::cleared_page : Redraw::page, 0};
}

int64_t complete_percent(const View& view, const LineIndex& lines) {
    if (view.bottom >= line_count(lines)) return 100;
    return view.top() * 100 / std::max<int64_t>(line_count(lines), 1);
}

std::string line_text(const Document& document, int64_t line, int64_t column) {
    const LineIndex& lines = document.lines();
    if (line < 0 || line > last_line(lines)) return {};
    const uint64_t offset = lines.start(uint64_t(line)) + uint64_t(column);
    if (offset >= lines.end(uint64_t(line))) return {};
    return expand_chunk(document.chunk_at(offset));
}

std::vector<std::string> page_rows(const Document& document, const View& view) {
    const LineIndex& lines = document.lines();
    std::vector<std::string> rows;
    for (int64_t line = view.top(); line < view.bottom && line <= last_line(lines); ++line) {
        // The empty line after a final line feed ends the drawing.
        if (line == last_line(lines) && !lines.last_line_open()) break;
        rows.push_back(line_text(document, line, view.column));
    }
    return rows;
}

std::vector<std::string> first_page_rows(const Document& document) {
    const LineIndex& lines = document.lines();
    std::vector<std::string> rows;
    uint64_t offset = 0;
    while (rows.size() < std::size_t(PAGE_ROWS) && offset < lines.size()) {
        const std::string chunk = document.chunk_at(offset);
        if (chunk.empty()) break;
        rows.push_back(expand_chunk(chunk));
        offset += chunk.size();
        if (lines.line_feeds() == 0) break;
    }
    return rows;
}

}  // namespace viewer
