// What is on top as text: boxes collect what is drawn in them, row by row; the
// last opened is on top, an empty box lets the one below show.
#include "platform/shown/shown_text.h"

#include <gtest/gtest.h>

namespace pc {
namespace {

void draw(int left, int top, int width, const char* text) {
    note_text_drawn({left, top, width, 8, 15, 0, 1, false, text});
}

TEST(ShownTextTest, ABoxGivesItsRowsLeftToRight) {
    const ShownFrame box(100, 100, 300, 200);
    draw(200, 120, 16, "B2");
    draw(110, 120, 24, "  A1");  // the blanks that place it are not kept
    draw(110, 140, 8, "C");
    draw(118, 140, 8, "D");  // touching: one word
    draw(110, 159, 8, "E");
    draw(140, 160, 8, "F");  // a pixel lower, as a pressed button's label: same row
    draw(400, 120, 8, "outside");
    const std::optional<TopText> top = top_shown_text();
    ASSERT_TRUE(top);
    EXPECT_TRUE(top->box);
    EXPECT_EQ(top->copy, "A1 B2\nCD\nE F");
    EXPECT_EQ(top->spoken, (std::vector<std::string>{"A1 B2", "CD", "E F"}));
}

TEST(ShownTextTest, DrawingAgainReplacesAndFillingErases) {
    const ShownFrame box(0, 0, 100, 100);
    draw(10, 10, 8, "1");
    draw(10, 10, 16, "12");
    draw(10, 30, 8, "x");
    EXPECT_EQ(top_shown_text()->copy, "12\nx");
    note_area_filled(0, 25, 100, 40);
    EXPECT_EQ(top_shown_text()->copy, "12");
    box.clear();
    EXPECT_FALSE(top_shown_text());  // nothing drawn: nothing on top
}

TEST(ShownTextTest, TheLastOpenedIsOnTopAndAnEmptyBoxLetsTheOneBelowShow) {
    const ShownText screen(
        {"the display", [] { return std::string("42"); }, [] { return std::string("forty-two"); }});
    EXPECT_EQ(top_shown_text()->copy, "42");
    EXPECT_EQ(top_shown_text()->spoken, std::vector<std::string>{"forty-two"});
    {
        const ShownFrame box(0, 0, 100, 100);
        EXPECT_EQ(top_shown_text()->what, "the display");
        draw(10, 10, 8, "Box");
        EXPECT_EQ(top_shown_text()->what, "the message");
        // A box over a box takes what is drawn inside it.
        const ShownFrame inner(50, 50, 100, 100);
        draw(60, 60, 8, "Inner");
        EXPECT_EQ(top_shown_text()->copy, "Inner");
    }
    EXPECT_EQ(top_shown_text()->copy, "42");
}

TEST(ShownTextTest, ACaptureKeepsEveryTextDrawnWhileItLives) {
    draw(1, 1, 8, "before");
    const TextCapture capture;
    draw(1, 2, 8, "a");
    draw(1, 3, 8, "b");
    ASSERT_EQ(capture.texts().size(), 2u);
    EXPECT_EQ(capture.texts()[1].cp437, "b");
    EXPECT_EQ(capture.texts()[1].top, 3);
}

}  // namespace
}  // namespace pc
