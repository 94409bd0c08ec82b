/*
 * Tests the terminal renderer by playing its output into a small terminal emulator and comparing
 * the emulated screen with the display. Each update() returns only the bytes that turn the
 * renderer's last known screen into the new one, so every result must be fed to the same
 * FakeTerminal in order, or the two drift apart. The size of the output is checked as well, to
 * prove that unchanged cells are left out and moved rows are scrolled. The remaining tests fix the
 * attribute colours and the plain text kept on exit.
 */
#include "platform/backend/tty/text_renderer.h"

#include <gtest/gtest.h>

#include <charconv>
#include <random>
#include <string>
#include <vector>

#include "platform/machine/cp437.h"

namespace {

using pc::Display;
using pc::TEXT_COLUMNS;
using pc::TEXT_ROWS;

// A terminal that understands what the renderer sends: cursor moves, SGR, scroll
// regions with SU/SD, cursor visibility and UTF-8 text. Cells hold the glyph and the
// SGR text that was current when it was written.
struct FakeTerminal {
    // The sgr text is compared literally, so two sequences with the same look but different
    // spelling count as different.
    struct Cell {
        char32_t glyph = U' ';
        std::string sgr = "\x1b[0m";
        bool operator==(const Cell&) const = default;
    };
    int columns, rows;
    std::vector<Cell> cells;
    // All positions count from 0, and top and bottom are both inside the scroll region. After a
    // write in the last column, column equals columns until the next cursor move.
    int column = 0, row = 0, top = 0, bottom;
    bool cursor_visible = true;
    std::string sgr = "\x1b[0m";

    FakeTerminal(int c, int r) : columns(c), rows(r), cells(size_t(c * r)), bottom(r - 1) {}

    Cell& at(int c, int r) { return cells[size_t(r * columns + c)]; }

    // Moves whole rows between first and last inclusive, one line at a time. The row that comes
    // free is blanked in the current SGR, so the colours active at the scroll show up in the new
    // cells.
    void scroll(int first, int last, int lines) {  // lines > 0: up
        for (int n = 0; n < std::abs(lines); ++n) {
            if (lines > 0) {
                // Runs downwards so that each row is copied before it is overwritten; scrolling
                // down needs the opposite order for the same reason.
                for (int r = first; r < last; ++r)
                    for (int c = 0; c < columns; ++c) at(c, r) = at(c, r + 1);
                for (int c = 0; c < columns; ++c) at(c, last) = Cell{U' ', sgr};
            } else {
                for (int r = last; r > first; --r)
                    for (int c = 0; c < columns; ++c) at(c, r) = at(c, r - 1);
                for (int c = 0; c < columns; ++c) at(c, first) = Cell{U' ', sgr};
            }
        }
    }

    // Splits the output into escape sequences and glyphs. A failed ASSERT only returns from this
    // function, and the caller runs on with the rest of the output unread.
    void feed(const std::string& out) {
        size_t i = 0;
        while (i < out.size()) {
            if (out[i] == '\x1b') {
                ASSERT_EQ(out[i + 1], '[');
                // The first of these letters ends the sequence: "\x1b[5;10H" gives final byte H
                // and body "5;10". A new kind of sequence in the renderer needs its letter here
                // and a case in apply().
                size_t end = out.find_first_of("HmrSTlh", i + 2);
                ASSERT_NE(end, std::string::npos);
                std::string body = out.substr(i + 2, end - i - 2);
                apply(out[end], body, out.substr(i, end - i + 1));
                i = end + 1;
                continue;
            }
            char32_t glyph;
            size_t length = decode_utf8(out, i, glyph);
            if (glyph == 0) {  // a terminal ignores NUL: the cursor stays
                i += length;
                continue;
            }
            // There is no automatic wrap: the renderer has to move the cursor itself after filling
            // a row.
            ASSERT_LT(column, columns) << "wrote past the last column";
            at(column, row) = Cell{glyph, sgr};
            ++column;
            i += length;
        }
    }

    static std::vector<int> numbers(const std::string& body) {
        std::vector<int> values;
        size_t start = 0;
        // The <= lets an empty body still yield one value, 0, so n[0] exists for every sequence.
        // Text that is no number, such as "?25", also gives 0.
        while (start <= body.size()) {
            size_t end = body.find(';', start);
            if (end == std::string::npos) end = body.size();
            int value = 0;
            std::from_chars(body.data() + start, body.data() + end, value);
            values.push_back(value);
            start = end + 1;
        }
        return values;
    }

    void apply(char final_byte, const std::string& body, const std::string& whole) {
        std::vector<int> n = numbers(body);
        switch (final_byte) {
            case 'H':
                // Sequences count from 1: "5;10" sets row 4 and column 9. Both numbers must be
                // present, since n[1] is read unchecked.
                row = n[0] - 1;
                column = n[1] - 1;
                break;
            case 'm':
                // Each SGR replaces the former one instead of adding to it, so the renderer has to
                // send the full attribute every time.
                sgr = whole == "\x1b[0m" ? "\x1b[0m" : whole;
                break;
            case 'r':
                // "3;23" sets rows 2 to 22, and an empty body restores the full height. Setting
                // the region also homes the cursor, so a renderer that relied on the old position
                // would write in the wrong place.
                top = body.empty() ? 0 : n[0] - 1;
                bottom = body.empty() ? rows - 1 : n[1] - 1;
                row = column = 0;
                break;
            case 'S':
                scroll(top, bottom, n[0]);
                break;
            case 'T':
                scroll(top, bottom, -n[0]);
                break;
            case 'l':
            case 'h':
                ASSERT_EQ(body, "?25");
                cursor_visible = final_byte == 'h';
                break;
        }
    }

    static size_t decode_utf8(const std::string& s, size_t i, char32_t& glyph) {
        unsigned char lead = s[i];
        size_t length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
        // The mask keeps the payload bits of the lead byte: for three bytes 0x7F >> 3 is 0x0F. √
        // is E2 88 9A, so 2, then 0x88, then 0x221A.
        glyph = length == 1 ? lead : lead & (0x7F >> length);
        for (size_t k = 1; k < length; ++k) glyph = (glyph << 6) | (s[i + k] & 0x3F);
        return length;
    }

    // What the screen shows must be the display, cell by cell, in its attributes.
    void expect_shows(const Display& display) {
        // Only the part common to terminal and display is compared, which lets the same check
        // serve a smaller terminal.
        for (int r = 0; r < std::min(rows, TEXT_ROWS); ++r) {
            for (int c = 0; c < std::min(columns, TEXT_COLUMNS); ++c) {
                // The display is indexed by its own width, not the terminal's; the low byte is the
                // character and the high byte the attribute.
                uint16_t cell = display.cells[size_t(r * TEXT_COLUMNS + c)];
                uint8_t code = cell & 0xFF;
                Cell wanted{code == 0 ? U' ' : pc::cp437_to_unicode(code),
                            pc::tty::sgr_for_attribute(cell >> 8)};
                ASSERT_EQ(at(c, r).glyph, wanted.glyph) << "column " << c << " row " << r;
                ASSERT_EQ(at(c, r).sgr, wanted.sgr) << "column " << c << " row " << r;
            }
        }
    }
};

Display text_screen() {
    Display display;
    for (int r = 0; r < TEXT_ROWS; ++r) {
        for (int c = 0; c < TEXT_COLUMNS; ++c) {
            // Neighbouring rows differ in letters and background, so a row left in the wrong place
            // is noticed. Row 1 starts with 'H' in attribute 0x10. Attributes stay below 0x80, so
            // no cell blinks.
            uint8_t character = uint8_t('A' + (r * 7 + c) % 26);
            uint8_t attribute = uint8_t(0x10 * (r % 8) + (c % 16));
            display.cell(c, r) = uint16_t(attribute << 8 | character);
        }
    }
    return display;
}

void scroll_up_one(Display& display, int first, int last) {
    for (int r = first; r < last; ++r)
        for (int c = 0; c < TEXT_COLUMNS; ++c) display.cell(c, r) = display.cell(c, r + 1);
    // The new row looks unlike anything in text_screen(), so it has to be drawn rather than found
    // elsewhere.
    for (int c = 0; c < TEXT_COLUMNS; ++c) display.cell(c, last) = 0x1E00 | 'z';
}

// A framed window's inside moves up: the frame columns stay.
void scroll_inside_up_one(Display& display, int first, int last) {
    for (int r = first; r < last; ++r)
        for (int c = 1; c < TEXT_COLUMNS - 1; ++c) display.cell(c, r) = display.cell(c, r + 1);
    for (int c = 1; c < TEXT_COLUMNS - 1; ++c) display.cell(c, last) = 0x1E00 | 'z';
}

void scroll_down_one(Display& display, int first, int last) {
    for (int r = last; r > first; --r)
        for (int c = 0; c < TEXT_COLUMNS; ++c) display.cell(c, r) = display.cell(c, r - 1);
    for (int c = 0; c < TEXT_COLUMNS; ++c) display.cell(c, first) = 0x4F00 | 'y';
}

TEST(TextRendererTest, FirstUpdateDrawsTheWholeScreenInItsAttributes) {
    Display display = text_screen();
    display.cell(5, 3) = 0x1EC9;   // ╔ yellow on blue
    display.cell(0, 24) = 0x8F00;  // code 0 shown as a blank, blinking
    pc::tty::TextRenderer renderer;
    FakeTerminal terminal(80, 25);
    terminal.feed(renderer.update(display, 80, 25));
    terminal.expect_shows(display);
}

TEST(TextRendererTest, OnlyChangedCellsAreWritten) {
    Display display = text_screen();
    pc::tty::TextRenderer renderer;
    FakeTerminal terminal(80, 25);
    terminal.feed(renderer.update(display, 80, 25));

    // Nothing changed, so not even a cursor move may be sent.
    EXPECT_EQ(renderer.update(display, 80, 25), "");
    display.cell(40, 12) = 0x0758;
    std::string out = renderer.update(display, 80, 25);
    // Leaves room for a cursor move, one attribute and one character, but not for redrawing a row.
    EXPECT_LT(out.size(), 40u);
    terminal.feed(out);
    terminal.expect_shows(display);
}

TEST(TextRendererTest, MovedRowsAreScrolledNotRedrawn) {
    struct Case {
        const char* name;
        void (*change)(Display&, int, int);
        int first, last;
    } cases[] = {
        {"whole screen up", scroll_up_one, 0, 24},
        {"window up", scroll_up_one, 2, 22},
        {"window down", scroll_down_one, 1, 23},
        {"inside a frame", scroll_inside_up_one, 1, 22},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Display display = text_screen();
        pc::tty::TextRenderer renderer;
        FakeTerminal terminal(80, 25);
        std::string full = renderer.update(display, 80, 25);
        terminal.feed(full);
        c.change(display, c.first, c.last);
        std::string out = renderer.update(display, 80, 25);
        // In the framed case the terminal scrolls whole rows, so the frame columns move along and
        // must be written again; that too has to fit in this limit.
        EXPECT_LT(out.size(), full.size() / 10) << "a one-line scroll redraws about one row";
        terminal.feed(out);
        terminal.expect_shows(display);
    }
}

TEST(TextRendererTest, AnySequenceOfScrollsAndEditsEndsOnTheScreen) {
    // A fixed seed keeps the run repeatable, so a reported step number can be reached again.
    std::mt19937 random(1234);
    auto below = [&](int n) { return int(random() % unsigned(n)); };
    Display display = text_screen();
    pc::tty::TextRenderer renderer;
    FakeTerminal terminal(80, 25);
    for (int step = 0; step < 300; ++step) {
        int first = below(24);
        // Always gives at least two rows and stays on the screen: first = 23 leaves only last =
        // 24.
        int last = first + 1 + below(24 - first);
        switch (below(4)) {
            case 0:
                scroll_up_one(display, first, last);
                break;
            case 1:
                scroll_down_one(display, first, last);
                break;
            case 2:
                scroll_inside_up_one(display, first, last);
                break;
            default:
                for (int n = below(40); n >= 0; --n) {
                    // Any 16-bit value may appear, including code 0 and blinking attributes. The
                    // loop makes 1 to 40 such edits.
                    display.cell(below(80), below(25)) = uint16_t(random() & 0xFFFF);
                }
        }
        terminal.feed(renderer.update(display, 80, 25));
        // The ASSERTs inside expect_shows() leave only that function, so this wrapper is needed to
        // stop at the first bad step.
        ASSERT_NO_FATAL_FAILURE(terminal.expect_shows(display)) << "step " << step;
    }
}

TEST(TextRendererTest, SmallerTerminalIsClippedAtTheTopLeft) {
    Display display = text_screen();
    pc::tty::TextRenderer renderer;
    FakeTerminal terminal(50, 10);
    terminal.feed(renderer.update(display, 50, 10));
    terminal.expect_shows(display);
    // Row 10 was below the terminal's edge and now enters as row 9; it was never sent, so its
    // cells must be drawn from the display.
    scroll_up_one(display, 0, 24);
    terminal.feed(renderer.update(display, 50, 10));
    terminal.expect_shows(display);
}

TEST(TextRendererTest, CursorFollowsTheScreen) {
    Display display = text_screen();
    display.cursor_column = 10;
    display.cursor_row = 4;
    pc::tty::TextRenderer renderer;
    FakeTerminal terminal(80, 25);
    terminal.feed(renderer.update(display, 80, 25));
    // The cursor also moves while cells are drawn, so the renderer has to bring it back to the
    // display's position at the end.
    EXPECT_TRUE(terminal.cursor_visible);
    EXPECT_EQ(terminal.column, 10);
    EXPECT_EQ(terminal.row, 4);

    display.cursor_visible = false;
    terminal.feed(renderer.update(display, 80, 25));
    EXPECT_FALSE(terminal.cursor_visible);

    display.cursor_visible = true;
    // Row 20 is the 21st row, one past the last of a 20-row terminal.
    display.cursor_row = 30 - 10;  // outside a 20-row terminal: hidden there
    terminal.feed(renderer.update(display, 80, 20));
    EXPECT_FALSE(terminal.cursor_visible);
}

TEST(TextRendererTest, InvalidateRedrawsEverything) {
    Display display = text_screen();
    pc::tty::TextRenderer renderer;
    FakeTerminal first(80, 25);
    first.feed(renderer.update(display, 80, 25));
    renderer.invalidate();
    // A blank terminal stands for a screen whose contents were lost. Without invalidate() the
    // update would be empty, as nothing in the display changed, and this one would stay blank.
    FakeTerminal cleared(80, 25);
    cleared.feed(renderer.update(display, 80, 25));
    cleared.expect_shows(display);
}

TEST(TextRendererTest, AttributesBecomeAnsiColours) {
    EXPECT_EQ(pc::tty::sgr_for_attribute(0x07), "\x1b[0;37;40m");
    // The PC and ANSI palettes swap red and blue: background 1 becomes 44, foreground 14 is bright
    // yellow, 93. In 0xF6 the top bit adds ";5" and leaves background 7.
    EXPECT_EQ(pc::tty::sgr_for_attribute(0x1E), "\x1b[0;93;44m");    // yellow on blue
    EXPECT_EQ(pc::tty::sgr_for_attribute(0x4F), "\x1b[0;97;41m");    // white on red
    EXPECT_EQ(pc::tty::sgr_for_attribute(0xF6), "\x1b[0;33;47;5m");  // brown, blinking
}

TEST(TextRendererTest, KeptTextIsTheRowsDownToTheCursor) {
    Display display;
    for (uint16_t& cell : display.cells) cell = 0x0720;
    auto put = [&](int row, const std::string& text) {
        for (size_t i = 0; i < text.size(); ++i)
            display.cell(int(i), row) = 0x0700 | uint8_t(text[i]);
    };
    put(0, "Usage: quillet [/C]");
    put(2,
        "\xFB"
        "2");
    put(5, "below the cursor");
    display.cursor_row = 3;
    // Trailing blanks are dropped, but the empty row 1 stays as an empty line. The blank row 3
    // with the cursor adds nothing.
    EXPECT_EQ(pc::tty::plain_lines_to_cursor(display), "Usage: quillet [/C]\n\n√2\n");
    display.cursor_row = 2;
    display.cursor_column = 2;
    // With the cursor right after the text of row 2, that row still belongs to the result.
    EXPECT_EQ(pc::tty::plain_lines_to_cursor(display), "Usage: quillet [/C]\n\n√2\n");
}

}  // namespace
