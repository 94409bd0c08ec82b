/*
 * Drives the text console through its window, cursor, colour and line calls and checks what lands
 * in the machine's display memory. A cell holds the character in its low byte and the attribute in
 * its high byte, and the two helpers read these back separately. Console calls count columns and
 * rows from 1 inside the current window, while the helpers count screen cells from 0, so gotoxy(1,
 * 5) in a full-screen window is row 4 for row_text.
 */
#include "platform/console/console.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/machine/machine.h"
#include "unit/platform/machine/test_machine.h"

namespace {

using namespace pc;

class ConsoleTest : public ::testing::Test {
  protected:
    // The member m is initialised before SetUp runs, so the fresh machine is already in place when
    // the text mode is set.
    void SetUp() override { textmode_c80(); }

    // The characters of a screen row, columns from..to (0-based, inclusive).
    std::string row_text(int row, int from = 0, int to = TEXT_COLUMNS - 1) {
        std::string text;
        for (int column = from; column <= to; ++column)
            text += char(m.display.cell(column, row) & 0xFF);
        return text;
    }
    uint8_t attribute_at(int column, int row) { return m.display.cell(column, row) >> 8; }

    Machine& m = testing_support::fresh_machine();
};

TEST_F(ConsoleTest, WritesInTheAttributeAndMovesTheCursor) {
    textattr(0x1E);
    cputs("Hi");
    EXPECT_EQ(row_text(0, 0, 2), "Hi ");
    EXPECT_EQ(attribute_at(0, 0), 0x1E);
    // The cell after the text keeps 0x07: textattr colours only what is written later, not the
    // screen.
    EXPECT_EQ(attribute_at(2, 0), 0x07);
    EXPECT_EQ(wherex(), 3);
    EXPECT_EQ(wherey(), 1);
}

TEST_F(ConsoleTest, LineFeedOnlyReturnsTheCarriageOnStandardOutput) {
    cputs("ab\ncd");
    // With cputs the line feed moves down and keeps the column, so "cd" starts at column 2, below
    // the end of "ab".
    EXPECT_EQ(row_text(1, 0, 3), "  cd");
    gotoxy(1, 5);
    con_write("ab\ncd\rX\bY");
    EXPECT_EQ(row_text(4, 0, 1), "ab");
    // After "cd" the carriage return lets X overwrite c, and the backspace steps back onto X so
    // that Y replaces it.
    EXPECT_EQ(row_text(5, 0, 1), "Yd");
}

TEST_F(ConsoleTest, WindowScrollsAtItsBottomAndWrapsAtItsRightEdge) {
    for (int row = 0; row < TEXT_ROWS; ++row) {
        for (int column = 0; column < TEXT_COLUMNS; ++column) m.display.cell(column, row) = 0x072E;
    }
    window(11, 3, 15, 4);  // 5 columns, 2 rows
    // Eleven characters fill two rows of five; the k then scrolls the window, which drops "abcde"
    // and leaves "fghij" above "k". The checked columns 9 to 15 take in one dot on each side of
    // the window.
    cputs("abcdefghijk");
    EXPECT_EQ(row_text(2, 9, 15), ".fghij.");
    EXPECT_EQ(row_text(3, 9, 15), ".k    .");
    EXPECT_EQ(row_text(1, 9, 15), ".......");
    EXPECT_EQ(row_text(4, 9, 15), ".......");
    EXPECT_EQ(wherex(), 2);
    EXPECT_EQ(wherey(), 2);
}

TEST_F(ConsoleTest, FullScreenScrollsAtTheLastLine) {
    gotoxy(1, 25);
    // The line feed on row 25 scrolls the whole screen, so the text moves up to index 23 and the
    // cursor stays on row 25.
    con_printf("last %d\n", 25);
    EXPECT_EQ(row_text(23, 0, 6), "last 25");
    EXPECT_EQ(row_text(24, 0, 6), "       ");
    EXPECT_EQ(wherey(), 25);
}

TEST_F(ConsoleTest, ClearToEndOfLineStopsAtTheWindowEdge) {
    cputs(std::string(80, 'x'));
    window(1, 1, 40, 25);
    // Column 11 is screen column 10, so clearing covers 10 to 39 and leaves the x at 9 and at 40.
    gotoxy(11, 1);
    textattr(0x70);
    clreol();
    EXPECT_EQ(row_text(0, 9, 10), "x ");
    EXPECT_EQ(attribute_at(10, 0), 0x70);
    EXPECT_EQ(row_text(0, 39, 40), " x");
    EXPECT_EQ(wherex(), 11);
}

TEST_F(ConsoleTest, InsertAndDeleteLinesMoveOnlyTheWindow) {
    for (int row = 0; row < 5; ++row) {
        gotoxy(1, row + 1);
        cputs(std::string(1, char('A' + row)) + "....|");
    }
    window(1, 2, 3, 4);
    gotoxy(1, 2);  // screen row 2
    // Inside rows 1 to 3 the C line moves down and the D line is lost; columns 3 to 5 lie right of
    // the window and keep their "..|".
    insline();
    EXPECT_EQ(row_text(0, 0, 5), "A....|");
    EXPECT_EQ(row_text(1, 0, 5), "B....|");
    EXPECT_EQ(row_text(2, 0, 5), "   ..|");
    EXPECT_EQ(row_text(3, 0, 5), "C....|");
    EXPECT_EQ(row_text(4, 0, 5), "E....|");  // outside the window
    gotoxy(1, 1);
    delline();
    EXPECT_EQ(row_text(1, 0, 5), "   ..|");
    EXPECT_EQ(row_text(2, 0, 5), "C....|");
    EXPECT_EQ(row_text(3, 0, 5), "   ..|");
}

TEST_F(ConsoleTest, ClearScreenAndPositionsOutsideTheWindow) {
    window(5, 5, 10, 10);
    gotoxy(7, 1);  // outside: ignored
    EXPECT_EQ(wherex(), 1);
    window(0, 1, 10, 10);  // does not fit: ignored
    textattr(0x4F);
    cputs("z");
    clrscr();
    EXPECT_EQ(attribute_at(4, 4), 0x4F);
    EXPECT_EQ(attribute_at(9, 9), 0x4F);
    EXPECT_EQ(attribute_at(10, 9), 0x07);
    EXPECT_EQ(row_text(4, 4, 4), " ");
    // Clearing sends the cursor to the window's own corner, screen column 4, not to the screen's.
    EXPECT_EQ(m.display.cursor_column, 4);
}

}  // namespace
