// The viewer on any document: the line index agrees with an independent count of the
// line feeds, and after every page command the view, the rows drawn and the status
// numbers agree with it too. The last byte says how many bytes before it are
// commands; the rest is the document.
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

#include "fuzz_check.h"
#include "sandbox.h"
#include "viewer/document.h"
#include "viewer/page.h"
#include "viewer/status_text.h"
#include "viewer/text_row.h"

namespace {

using viewer::LineIndex;
using viewer::Move;
using viewer::View;

// Line starts counted here, byte by byte.
struct Lines {
    std::vector<uint64_t> starts{0};
    uint64_t size = 0;
    explicit Lines(std::string_view text) : size(text.size()) {
        for (std::size_t i = 0; i < text.size(); ++i)
            if (text[i] == '\n') starts.push_back(i + 1);
    }
    int64_t last() const { return int64_t(starts.size()) - 1; }
    uint64_t end(int64_t line) const { return line < last() ? starts[line + 1] : size; }
    int64_t count() const { return last() + (starts.back() < size ? 1 : 0); }
};

const std::string& document_path() {
    static const std::string path = (fuzz::sandbox() / "Manual.Doc").string();
    return path;
}

void check_index(const LineIndex& index, const Lines& lines) {
    fuzz::check(index.size() == lines.size, "indexed size");
    fuzz::check(int64_t(index.line_feeds()) == lines.last(), "line feeds miscounted");
    fuzz::check(int64_t(index.line_count()) == lines.count(), "line count");
    for (int64_t line = 0; line <= lines.last(); ++line) {
        fuzz::check(index.start(uint64_t(line)) == lines.starts[line], "line start");
        fuzz::check(index.end(uint64_t(line)) == lines.end(line), "line end");
    }
}

Move run_command(uint8_t command, View& view, const LineIndex& index) {
    switch (command % 11) {
        case 0:
            return viewer::line_up(view, index);
        case 1:
            return viewer::line_down(view, index);
        case 2:
            return viewer::page_up(view, index);
        case 3:
            return viewer::page_down(view, index);
        case 4:
            return viewer::to_start(view, index);
        case 5:
            return viewer::to_end(view, index);
        case 6:
            return viewer::column_left(view, index);
        case 7:
            return viewer::column_right(view, index);
        case 8:
            return viewer::column_home(view, index);
        case 9:
            return viewer::column_end(view, index);
        default:
            return viewer::to_line(view, index, (command / 11 - 3) * 7);
    }
}

void check_status(const View& view, const Lines& lines, int64_t complete) {
    const std::string text =
        viewer::status_text({"MANUAL.DOC", view.top(), view.column, int64_t(lines.size), complete});
    fuzz::check(text.size() <= viewer::STATUS_WIDTH, "status line wraps");
    const auto shows = [&](const std::string& field) {
        return text.find(field) != std::string::npos;
    };
    fuzz::check(shows("ROW :" + std::to_string(view.top()) + " "), "status row");
    fuzz::check(shows("COLUMN :" + std::to_string(view.column) + " "), "status column");
    fuzz::check(shows("SIZE :" + std::to_string(lines.size) + " "), "status size");
    fuzz::check(shows("COMPLETE :" + std::to_string(complete) + "%"), "status complete");
}

// The chunk a row shows, cut from the document here.
std::string expected_row(std::string_view text, const Lines& lines, int64_t line, int64_t column) {
    const uint64_t offset = lines.starts[line] + uint64_t(column);
    if (offset >= lines.end(line)) return {};
    std::string_view chunk = text.substr(offset, viewer::CHUNK_BYTES);
    chunk = chunk.substr(0, std::min(chunk.find('\n'), chunk.size() - 1) + 1);
    return viewer::expand_chunk(chunk);
}

void check_view(const View& view, const Move& move, std::string_view text, const Lines& lines,
                const viewer::Document& document) {
    fuzz::check(view.top() >= 0 && view.top() <= lines.last(), "top line outside the document");
    fuzz::check(view.column >= 0 && view.column <= viewer::MAX_COLUMN, "column out of range");
    if (move.redraw == viewer::Redraw::line_at_top || move.redraw == viewer::Redraw::line_at_bottom)
        fuzz::check(move.line >= view.top() && move.line < view.bottom, "scrolled-in line unseen");
    const int64_t complete = viewer::complete_percent(view, document.lines());
    const int64_t expected =
        view.bottom >= lines.count() ? 100 : view.top() * 100 / std::max<int64_t>(lines.count(), 1);
    fuzz::check(complete == expected, "complete percentage");
    check_status(view, lines, complete);
    const std::vector<std::string> rows = viewer::page_rows(document, view);
    fuzz::check(rows.size() <= std::size_t(viewer::PAGE_ROWS), "more rows than the page");
    const int64_t shown = std::min(view.bottom, lines.count()) - view.top();
    fuzz::check(int64_t(rows.size()) == std::max<int64_t>(shown, 0), "rows drawn");
    for (std::size_t i = 0; i < rows.size(); ++i)
        fuzz::check(rows[i] == expected_row(text, lines, view.top() + int64_t(i), view.column),
                    "row text");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    const std::size_t commands = std::min<std::size_t>(data[size - 1], size - 1);
    const std::size_t document_size = size - 1 - commands;
    const std::string_view text(reinterpret_cast<const char*>(data), document_size);
    std::FILE* file = std::fopen(document_path().c_str(), "wb");
    if (!file) fuzz::fail("cannot write the document");
    std::fwrite(text.data(), 1, text.size(), file);
    std::fclose(file);

    viewer::Document document;
    fuzz::check(document.open(document_path()) && document.index(), "document unreadable");
    std::remove(document_path().c_str());
    const Lines lines(text);
    check_index(document.lines(), lines);
    View view;
    for (std::size_t i = 0; i < commands; ++i) {
        const Move move = run_command(data[document_size + i], view, document.lines());
        check_view(view, move, text, lines, document);
    }
    return 0;
}
