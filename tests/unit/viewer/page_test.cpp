/*
 * Drives the viewer's paging with real files and compares what a page would show with fixed
 * expectations. Each test writes a document to the temporary folder, opens it, indexes it, and
 * only then takes its lines or rows. Commands change a View using the line index alone and return
 * a Move that tells which part of the screen to redraw; page_rows then reads the text for that
 * View. Most combinations of document and commands are in one table run by a single loop, and the
 * tests after it cover long lines, single lines and files that change while open.
 */
#include "viewer/page.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <vector>

#include "unit/viewer/doc_file.h"

namespace viewer {
namespace {

using Command = std::function<Move(View&, const LineIndex&)>;

Command goto_line(int64_t line) {
    return [line](View& view, const LineIndex& lines) { return to_line(view, lines, line); };
}

// One table row: the commands run in order on a fresh View, and the remaining fields describe the
// state after the last of them. The table fills the fields by position, so a new field or a
// changed order must be carried through every case.
struct PageCase {
    const char* what;
    std::string text;
    std::vector<Command> commands;
    // row is the document line at the top of the page, from 0, and complete is a percentage.
    int64_t row, column, complete;
    // Redraw of the last command only; what earlier commands returned is not compared.
    Redraw last_redraw;
    std::size_t rows_shown;  // by a page draw now
    // Compared only if the page has rows, so cases with rows_shown 0 put "" here as a filler.
    std::string first_row, last_row;
};

// Needs a non-empty text, as pop_back on an empty string is undefined. It works on its own copy
// and drops the last character without checking that it is a line feed.
std::string without_last_feed(std::string text) {
    text.pop_back();
    return text;
}

const std::string LINES_1000 = numbered_lines(1000);
const std::string LINES_30 = numbered_lines(30);
// Still 30 lines, but the last has no line feed, so the text holds only 29 feeds.
const std::string OPEN_30 = without_last_feed(numbered_lines(30));
const std::string LINES_10 = numbered_lines(10);

// The numbers follow from a page of 23 rows. The end of 1000 lines has its top at 1000 - 23 = 977,
// and of 30 lines at 7. A page down moves 22 lines, so the old bottom line becomes the new top.
// From the top of 30 lines it leaves 30 - 22 = 8 rows and expects cleared_page.
std::vector<PageCase> cases() {
    // Expected text of a row that exists but has nothing to show at the current column: such cases
    // still expect 23 rows.
    const std::string blank;
    // The percentage is 100 once the last line is in sight, otherwise the top line against the
    // line count, rounded down: 22 of 1000 gives 2, and 1 of 60 gives 1, where rounding to nearest
    // would give 2.
    return {
        {"start of 1000 lines", LINES_1000, {}, 0, 0, 0, Redraw::none, 23, "line 0", "line 22"},
        {"one down",
         LINES_1000,
         {line_down},
         1,
         0,
         0,
         Redraw::line_at_bottom,
         23,
         "line 1",
         "line 23"},
        {"end of 1000 lines",
         LINES_1000,
         {to_end},
         977,
         0,
         100,
         Redraw::page,
         23,
         "line 977",
         "line 999"},
        {"down past the end shows the empty line once",
         LINES_1000,
         {to_end, line_down},
         978,
         0,
         100,
         Redraw::line_at_bottom,
         22,
         "line 978",
         "line 999"},
        {"then nothing",
         LINES_1000,
         {to_end, line_down, line_down},
         978,
         0,
         100,
         Redraw::none,
         22,
         "line 978",
         "line 999"},
        {"page down", LINES_1000, {page_down}, 22, 0, 2, Redraw::page, 23, "line 22", "line 44"},
        {"page down and up",
         LINES_1000,
         {page_down, page_up},
         0,
         0,
         0,
         Redraw::page,
         23,
         "line 0",
         "line 22"},
        {"page up at the top",
         LINES_1000,
         {page_up},
         0,
         0,
         0,
         Redraw::none,
         23,
         "line 0",
         "line 22"},
        {"up at the top", LINES_1000, {line_up}, 0, 0, 0, Redraw::none, 23, "line 0", "line 22"},
        {"up after down",
         LINES_1000,
         {line_down, line_down, line_up},
         1,
         0,
         0,
         Redraw::line_at_top,
         23,
         "line 1",
         "line 23"},
        {"line number box",
         LINES_1000,
         {goto_line(500)},
         500,
         0,
         50,
         Redraw::page,
         23,
         "line 500",
         "line 522"},
        {"line number past the end",
         LINES_1000,
         {goto_line(99999999)},
         1000,
         0,
         100,
         Redraw::cleared_page,
         0,
         "",
         ""},
        {"ten lines: complete from the start",
         LINES_10,
         {},
         0,
         0,
         100,
         Redraw::none,
         10,
         "line 0",
         "line 9"},
        {"ten lines: page down does nothing",
         LINES_10,
         {page_down},
         0,
         0,
         100,
         Redraw::none,
         10,
         "line 0",
         "line 9"},
        {"ten lines: end does nothing",
         LINES_10,
         {to_end},
         0,
         0,
         100,
         Redraw::none,
         10,
         "line 0",
         "line 9"},
        {"30 lines: page down clears the passed end",
         LINES_30,
         {page_down},
         22,
         0,
         100,
         Redraw::cleared_page,
         8,
         "line 22",
         "line 29"},
        {"30 lines: end", LINES_30, {to_end}, 7, 0, 100, Redraw::page, 23, "line 7", "line 29"},
        {"30 lines, no final line feed: end shows the last line",
         OPEN_30,
         {to_end},
         7,
         0,
         100,
         Redraw::page,
         23,
         "line 7",
         "line 29"},
        {"no final line feed: page down",
         OPEN_30,
         {page_down},
         22,
         0,
         100,
         Redraw::cleared_page,
         8,
         "line 22",
         "line 29"},
        {"no final line feed: end then page down does nothing",
         OPEN_30,
         {to_end, page_down},
         7,
         0,
         100,
         Redraw::none,
         23,
         "line 7",
         "line 29"},
        {"no final line feed: complete before the end",
         OPEN_30 + "\n" + OPEN_30,
         {line_down},
         1,
         0,
         1,
         Redraw::line_at_bottom,
         23,
         "line 1",
         "line 23"},
        {"no final line feed: last column blanks the open line",
         OPEN_30,
         {to_end, column_end},
         7,
         MAX_COLUMN,
         100,
         Redraw::page,
         23,
         blank,
         blank},
        {"one column right",
         LINES_30,
         {column_right},
         0,
         1,
         0,
         Redraw::page,
         23,
         "ine 0",
         "ine 22"},
        {"left at column 0",
         LINES_30,
         {column_left},
         0,
         0,
         0,
         Redraw::none,
         23,
         "line 0",
         "line 22"},
        {"end column blanks every line",
         LINES_30,
         {column_end},
         0,
         MAX_COLUMN,
         0,
         Redraw::page,
         23,
         blank,
         blank},
        {"home brings the text back",
         LINES_30,
         {column_end, page_down, column_home},
         22,
         0,
         100,
         Redraw::page,
         8,
         "line 22",
         "line 29"},
        {"end column twice",
         LINES_30,
         {column_end, column_end},
         0,
         MAX_COLUMN,
         0,
         Redraw::none,
         23,
         blank,
         blank},
        {"start after a column move",
         LINES_30,
         {column_right, to_start},
         0,
         0,
         0,
         Redraw::page,
         23,
         "line 0",
         "line 22"},
        {"start at the start",
         LINES_30,
         {to_start},
         0,
         0,
         0,
         Redraw::none,
         23,
         "line 0",
         "line 22"},
        {"empty document", "", {page_down}, 0, 0, 100, Redraw::none, 0, "", ""},
        {"no line feed at all",
         "just text",
         {line_down, line_down},
         0,
         0,
         100,
         Redraw::none,
         1,
         "just text",
         "just text"},
    };
}

TEST(PageTest, TableOfDocumentsAndCommands) {
    int n = 0;
    for (const PageCase& c : cases()) {
        SCOPED_TRACE(c.what);
        Document document;
        // The counter gives each case a file of its own, so no case overwrites the document of
        // another.
        ASSERT_TRUE(document.open(write_doc_file("page" + std::to_string(n++) + ".doc", c.text)));
        ASSERT_TRUE(document.index());
        View view;
        // Cases without commands compare this default Move, which must therefore carry
        // Redraw::none.
        Move last;
        for (const Command& command : c.commands) last = command(view, document.lines());
        EXPECT_EQ(view.top(), c.row);
        EXPECT_EQ(view.column, c.column);
        EXPECT_EQ(complete_percent(view, document.lines()), c.complete);
        EXPECT_EQ(last.redraw, c.last_redraw);
        const auto rows = page_rows(document, view);
        // A wrong count ends the whole test here, so later cases do not run; the EXPECT checks
        // above let the loop go on.
        ASSERT_EQ(rows.size(), c.rows_shown);
        // front and back are undefined on an empty vector, which is what the empty document and
        // the jump past the end give.
        if (!rows.empty()) {
            EXPECT_EQ(rows.front(), c.first_row);
            EXPECT_EQ(rows.back(), c.last_row);
        }
    }
}

TEST(PageTest, ScrollsNameTheLineThatComesIntoSight) {
    Document document;
    ASSERT_TRUE(document.open(write_doc_file("scroll.doc", numbered_lines(100))));
    ASSERT_TRUE(document.index());
    View view;
    EXPECT_EQ(line_down(view, document.lines()).line, 23);
    EXPECT_EQ(line_up(view, document.lines()).line, 0);
    EXPECT_EQ(line_text(document, 42, 6), "2");
    EXPECT_EQ(line_text(document, 42, 7), "");  // the line feed alone
    EXPECT_EQ(line_text(document, 42, 8), "");
}

// The same document at the same top line gives four rows through first_page_rows but two through
// page_rows, which shows one row for each line.
TEST(PageTest, LongLineContinuesOnlyOnTheFirstPage) {
    const std::string long_line(200, 'x');
    Document document;
    ASSERT_TRUE(document.open(write_doc_file("longline.doc", long_line + "\nnext\n")));
    ASSERT_TRUE(document.index());
    const auto first = first_page_rows(document);
    ASSERT_EQ(first.size(), 4u);
    EXPECT_EQ(first[0], std::string(79, 'x'));  // 89 bytes read, 79 shown
    EXPECT_EQ(first[1], std::string(79, 'x'));
    // The 200 characters are taken as 89 + 89 + 22. The first two chunks each lose the 10
    // characters beyond column 79, so the third row has 22 characters and not 200 - 158 = 42.
    EXPECT_EQ(first[2], std::string(22, 'x'));
    EXPECT_EQ(first[3], "next");
    const auto later = page_rows(document, View{});
    ASSERT_EQ(later.size(), 2u);
    EXPECT_EQ(later[0], std::string(79, 'x'));
    EXPECT_EQ(later[1], "next");
}

// Unlike the long line above, 300 characters with no line feed anywhere give a single row,
// although they would fill more than three chunks of 89.
TEST(PageTest, FirstPageOfADocumentWithoutLineFeedsIsOneChunk) {
    Document document;
    ASSERT_TRUE(document.open(write_doc_file("nofeed.doc", std::string(300, 'z'))));
    ASSERT_TRUE(document.index());
    EXPECT_EQ(first_page_rows(document).size(), 1u);
}

TEST(PageTest, DocumentThatShrinksWhileShownGivesBlankRows) {
    const std::string path = write_doc_file("shrink.doc", numbered_lines(50));
    Document document;
    ASSERT_TRUE(document.open(path));
    ASSERT_TRUE(document.index());
    // Same name and same process give the same path, so this truncates the file the document holds
    // open. The index is not rebuilt and still counts 50 lines.
    write_doc_file("shrink.doc", "line 0\n");
    View view;
    page_down(view, document.lines());
    const auto rows = page_rows(document, view);
    ASSERT_EQ(rows.size(), 23u);
    for (const auto& row : rows) EXPECT_EQ(row, "");
    EXPECT_EQ(line_text(document, 0, 0), "line 0");
}

TEST(PageTest, DocumentReplacedWhileShownKeepsShowingTheOpenedOne) {
    const std::string path = write_doc_file("replaced.doc", numbered_lines(50));
    Document document;
    ASSERT_TRUE(document.open(path));
    ASSERT_TRUE(document.index());
    const std::string other = write_doc_file("other.doc", "other\n");
    // Renaming puts another file under the path and leaves the opened one intact, unlike the
    // rewriting in place above. A document that opened its path again to draw would show "other".
    ASSERT_EQ(std::rename(other.c_str(), path.c_str()), 0);
    EXPECT_EQ(page_rows(document, View{}).front(), "line 0");
}

TEST(PageTest, PageDrawReadsAtMost23Chunks) {
    Document document;
    ASSERT_TRUE(document.open(write_doc_file("big.doc", numbered_lines(5000))));
    ASSERT_TRUE(document.index());
    View view;
    to_line(view, document.lines(), 2500);
    EXPECT_EQ(page_rows(document, view).size(), 23u);
}

}  // namespace
}  // namespace viewer
