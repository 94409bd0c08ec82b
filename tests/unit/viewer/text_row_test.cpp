/*
 * Checks how a chunk of text becomes a screen row: expand_chunk prepares the text and
 * row_characters places it in 80 cells.
 */
#include "viewer/text_row.h"

#include <gtest/gtest.h>

namespace viewer {
namespace {

TEST(TextRowTest, Expansion) {
    struct Case {
        std::string chunk, expanded;
    };
    const std::string a78(78, 'a'), a79(79, 'a'), a75(75, 'a');
    // A tab is eight blanks wherever it stands. Text stops at 79 characters, but a tab begun
    // before that is written whole: 75 + 8 = 83.
    for (const Case& c : {Case{"plain\n", "plain"},
                          {"cr lf\r\n", "cr lf"},
                          {"\tx", "        x"},
                          {"a\tb", "a        b"},
                          {a79 + "bcd", a79},
                          {a78 + "bcd", a78 + "b"},
                          {a75 + "\tz", a75 + "        "},
                          {std::string("\0\a\b", 3), std::string("\0\a\b", 3)}}) {
        EXPECT_EQ(expand_chunk(c.chunk), c.expanded) << c.chunk;
    }
}

TEST(TextRowTest, RowIsBlankPaddedAndLongTextContinuesAtTheLeftEdge) {
    const auto row = row_characters("hi");
    EXPECT_EQ(row[0], 'h');
    EXPECT_EQ(row[1], 'i');
    EXPECT_EQ(row[2], ' ');
    EXPECT_EQ(row[79], ' ');
    // Character 80 lands in cell 0 again and overwrites it.
    const auto wide = row_characters(std::string(80, 'a') + "XYZ");
    EXPECT_EQ(wide[0], 'X');
    EXPECT_EQ(wide[2], 'Z');
    EXPECT_EQ(wide[3], 'a');
    EXPECT_EQ(wide[79], 'a');
}

}  // namespace
}  // namespace viewer
