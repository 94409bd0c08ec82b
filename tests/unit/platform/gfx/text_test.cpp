#include <string>
#include <vector>

#include "platform/gfx/text_layout.h"
#include "platform/machine/machine.h"
#include "unit/platform/gfx/gfx_fixture.h"

namespace gfx::test {

namespace {

using TextTest = GraphicsTest;

struct JustifyCase {
    int horiz, vert;
    int dx, dy;  // of the box's top-left from the point, in widths and heights: 0, -1/2, -1
};

class JustifyTest : public GraphicsTest,
                    public ::testing::WithParamInterface<std::tuple<int, JustifyCase>> {};

// The text lands in the box text_box reports, placed by the justification, in font 0
// and in a stroked font.
TEST_P(JustifyTest, TextLandsInItsJustifiedBox) {
    auto [font, c] = GetParam();
    settextstyle(font, HORIZ_DIR, font == DEFAULT_FONT ? 2 : 4);
    settextjustify(c.horiz, c.vert);
    setcolor(14);
    const std::string text = "HxH";
    int w = textwidth(text), h = textheight(text);
    TextBox box = text_box(300, 200, text);
    EXPECT_EQ(box.width, w);
    EXPECT_EQ(box.height, h);
    auto offset = [](int extent, int half_steps) {
        return half_steps == 0 ? 0 : half_steps == 1 ? extent / 2 : extent;
    };
    EXPECT_EQ(box.left, 300 - offset(w, c.dx));
    EXPECT_EQ(box.top, 200 - offset(h, c.dy));
    outtextxy(300, 200, text);
    Bounds b = drawn();
    ASSERT_FALSE(b.empty());
    EXPECT_GE(b.left, box.left);
    EXPECT_LT(b.right, box.left + box.width);
    EXPECT_EQ(b.top, box.top);  // capitals reach the top edge
    EXPECT_LT(b.bottom, box.top + box.height);
    int bearing = font == DEFAULT_FONT ? 2 : box.width / 8;  // stroked glyphs have side bearings
    EXPECT_LE(b.left, box.left + bearing);
    EXPECT_GE(b.right, box.left + box.width - 1 - bearing);
}

INSTANTIATE_TEST_SUITE_P(
    Justifications, JustifyTest,
    ::testing::Combine(::testing::Values(DEFAULT_FONT, SANS_SERIF_FONT),
                       ::testing::Values(JustifyCase{LEFT_TEXT, TOP_TEXT, 0, 0},
                                         JustifyCase{CENTER_TEXT, TOP_TEXT, 1, 0},
                                         JustifyCase{RIGHT_TEXT, TOP_TEXT, 2, 0},
                                         JustifyCase{LEFT_TEXT, CENTER_TEXT, 0, 1},
                                         JustifyCase{LEFT_TEXT, BOTTOM_TEXT, 0, 2},
                                         JustifyCase{CENTER_TEXT, CENTER_TEXT, 1, 1},
                                         JustifyCase{RIGHT_TEXT, BOTTOM_TEXT, 2, 2})));

TEST_F(TextTest, BitmapFontIsEightPixelsPerCharacterAndSize) {
    for (int size : {1, 2, 3}) {
        settextstyle(DEFAULT_FONT, HORIZ_DIR, size);
        EXPECT_EQ(textwidth("() = 12"), 7 * 8 * size);
        EXPECT_EQ(textheight("H"), 8 * size);
    }
}

TEST_F(TextTest, BitmapGlyphIsDrawnAtItsPlace) {
    setcolor(2);
    setviewport(1, 1, 638, 478, 1);
    outtextxy(100, 50, "H");  // VGA "H": columns 0-6, rows 0-6 of its cell
    Bounds b = drawn();
    EXPECT_EQ(b.left, 101);
    EXPECT_EQ(b.top, 51);
    EXPECT_EQ(b.right, 107);
    EXPECT_EQ(b.bottom, 57);
    EXPECT_EQ(pixel(101, 51), 2);
    EXPECT_EQ(pixel(104, 51), 0);  // between the uprights
}

TEST_F(TextTest, SmallFontAtSizeFiveIsTwelvePixelsHigh) {
    settextstyle(SMALL_FONT, HORIZ_DIR, 5);
    EXPECT_EQ(textheight("H"), 12);
    setcolor(9);
    outtextxy(30, 230, "H");
    Bounds b = drawn();
    EXPECT_EQ(b.top, 230);
    EXPECT_LT(b.bottom, 230 + 12);
    EXPECT_GE(b.bottom, 230 + 8);  // capitals stand on the baseline, descenders below
}

TEST_F(TextTest, StrokedSizesScaleByTheClassicFactors) {
    const std::string text = "Calculator & Others";
    settextstyle(TRIPLEX_FONT, HORIZ_DIR, 4);
    int design = textwidth(text), design_height = textheight(text);
    const struct {
        int size, num, den;
    } factors[] = {{1, 3, 5}, {2, 2, 3}, {3, 3, 4}, {5, 4, 3}, {6, 5, 3},
                   {7, 2, 1}, {8, 8, 3}, {9, 3, 1}, {10, 4, 1}};
    for (auto f : factors) {
        SCOPED_TRACE(f.size);
        settextstyle(TRIPLEX_FONT, HORIZ_DIR, f.size);
        EXPECT_NEAR(textwidth(text), double(design) * f.num / f.den, 1.0);
        EXPECT_NEAR(textheight(text), double(design_height) * f.num / f.den, 1.0);
    }
}

TEST_F(TextTest, WidthOfATextIsTheSumOfItsParts) {
    for (int font : {TRIPLEX_FONT, SMALL_FONT, SANS_SERIF_FONT, SCRIPT_FONT}) {
        settextstyle(font, HORIZ_DIR, 5);
        EXPECT_NEAR(textwidth("Help me"), textwidth("Help") + textwidth(" ") + textwidth("me"), 2)
            << font;
        EXPECT_GT(textwidth("W"), textwidth("i")) << font;
        EXPECT_EQ(textwidth(""), 0);
    }
}

// The layouts of the title screen, the about box, the message box and the element
// chart fit their rectangles.
TEST_F(TextTest, ScreenTextsFitTheirRectangles) {
    settextstyle(SCRIPT_FONT, HORIZ_DIR, 6);
    EXPECT_LT(98 + textwidth("Quillet Ver 1.00"), 560);
    EXPECT_LT(6 + textheight("H"), 65);
    settextstyle(SANS_SERIF_FONT, HORIZ_DIR, 3);
    EXPECT_LT(textwidth("Calculator & Others"), 340 - 20);
    EXPECT_LT(textwidth("Help"), 80 - 10);
    EXPECT_LT(textwidth("Exit"), 80 - 10);
    EXPECT_LT(textheight("H"), 40 - 10);
    settextstyle(TRIPLEX_FONT, HORIZ_DIR, 1);
    int h = textheight("H");
    EXPECT_LT(108 + textwidth("    Scientific Calculator version 1.00."), 540);
    EXPECT_LT(180 + 3 * h + h / 2 + h, 290);
    settextstyle(SMALL_FONT, HORIZ_DIR, 5);
    EXPECT_LT(30 + textwidth("ERROR 6 :Can't Calculate n! Of A Negative Number"), 620);
    settextstyle(SMALL_FONT, HORIZ_DIR, 4);
    EXPECT_LT(432 + textwidth("White  \xC4\xC4\xC4> SYNTHETICALLY PREPARED"), 640);
    EXPECT_LT(textwidth("Atomic Number \xC4\xC4\xC4>"), 200);
}

// The pixels a character adds after prefix, as rows of '#' and '.': the prefix
// puts the character at another fraction of a pixel.
std::vector<std::string> drawn_after(const std::string& prefix, char c) {
    auto pixels = [](const std::string& text) {
        clearviewport();
        outtextxy(10, 10, text);
        return pc::machine().display.pixels;
    };
    const auto before = pixels(prefix), after = pixels(prefix + c);
    std::vector<std::string> rows;
    for (int y = 8; y < 30; ++y) {
        std::string row;
        for (int x = 8; x < 60; ++x) {
            const std::size_t at = std::size_t(y) * 640 + x;
            row += after[at] && !before[at] ? '#' : '.';
        }
        rows.push_back(row);
    }
    return rows;
}

int pixels_apart(const std::vector<std::string>& a, const std::vector<std::string>& b) {
    int differ = 0;
    for (std::size_t y = 0; y < a.size(); ++y)
        for (std::size_t x = 0; x < a[y].size(); ++x) differ += a[y][x] != b[y][x];
    return differ;
}

// The advanced element page writes its numbers in the small font at sizes 3 and 4.
// At size 3 a digit is 6 pixels high and 3 or 4 wide, as in the smallest pixel
// fonts: there the characters of each group are told apart by at least one pixel,
// at size 4 by at least two, wherever in a text they fall.
TEST_F(TextTest, SmallFontTellsDigitsAndLettersApartAtSmallSizes) {
    setcolor(15);
    settextjustify(LEFT_TEXT, TOP_TEXT);
    for (int size : {3, 4}) {
        settextstyle(SMALL_FONT, HORIZ_DIR, size);
        for (const char* prefix : {"", "1", "11", "111", "."})
            for (const std::string group : {"0689", "eas", "8B", "0O", "5S", "ce"})
                for (std::size_t i = 0; i < group.size(); ++i)
                    for (std::size_t j = i + 1; j < group.size(); ++j)
                        EXPECT_GE(pixels_apart(drawn_after(prefix, group[i]),
                                               drawn_after(prefix, group[j])),
                                  size == 3 ? 1 : 2)
                            << group[i] << " and " << group[j] << " after \"" << prefix
                            << "\" at size " << size;
    }
}

// The two reference lines under the element page, at x = 10 in size 3.
TEST_F(TextTest, ElementPageReferenceLinesFitTheScreen) {
    settextstyle(SMALL_FONT, HORIZ_DIR, 3);
    EXPECT_LE(10 + textwidth("Difference in electronegativity :0.1 0.2 0.3 0.4 0.5 0.6 0.7 0.8 "
                             "0.9 1.0 1.1 1.2 1.3 1.4 1.5 1.6 1.7 1.8 1.9 2.0 2.1 2.2 2.3 2.4 "
                             "2.5 2.6 2.7 2.8 2.9 3.0 3.1 3.2"),
              640);
    EXPECT_LE(10 + textwidth("Percent ionic character  %    :0.5  1   2   4   6   9  12  15  19  "
                             "22 26  30  34  39 43 47  51  55  59  63 67  70  74 76  79  82  84 "
                             "86  88  89 91  92"),
              640);
}

TEST_F(TextTest, VerticalTextReadsUpwards) {
    settextstyle(DEFAULT_FONT, VERT_DIR, 1);
    settextjustify(LEFT_TEXT, TOP_TEXT);
    setcolor(7);
    TextBox box = text_box(100, 100, "HI");
    EXPECT_EQ(box.width, 8);
    EXPECT_EQ(box.height, 16);
    outtextxy(100, 100, "HI");
    Bounds b = drawn();
    EXPECT_EQ(b.left, 100);    // the glyphs' tops face left
    EXPECT_EQ(b.bottom, 115);  // the first character at the bottom
    EXPECT_GE(b.top, 100);
    // "H" turned: its crossbar (row 3) becomes a vertical run in column 3.
    EXPECT_EQ(count(7, 103, 108, 103, 115), 7);

    clearviewport();
    settextstyle(SMALL_FONT, VERT_DIR, 5);
    settextjustify(CENTER_TEXT, TOP_TEXT);
    box = text_box(200, 50, "Vertical");
    EXPECT_EQ(box.width, 12);
    EXPECT_EQ(box.height, textwidth("Vertical"));
    EXPECT_EQ(box.left, 194);
    outtextxy(200, 50, "Vertical");
    b = drawn();
    EXPECT_GE(b.left, box.left);
    EXPECT_LT(b.right, box.left + box.width);
    EXPECT_GE(b.top, box.top);
    EXPECT_LT(b.bottom, box.top + box.height);
}

TEST_F(TextTest, TraceLineGivesTheDrawnCornerOnTheScreen) {
    setviewport(1, 1, 638, 478, 1);
    settextstyle(SMALL_FONT, HORIZ_DIR, 5);
    settextjustify(RIGHT_TEXT, CENTER_TEXT);
    setcolor(12);
    TextBox box = text_box(200, 100, "Exit");
    EXPECT_EQ(text_trace_line(box, "Exit"),
              "text " + std::to_string(201 - textwidth("Exit")) + " 95 2 5 0 12 \"Exit\"");
}

TEST_F(TextTest, TextIsClippedToTheViewport) {
    setviewport(0, 0, 103, 479, 1);
    setcolor(4);
    outtextxy(100, 10, "HH");
    EXPECT_EQ(drawn().right, 103);
}

TEST_F(TextTest, StyleAndJustificationAreKept) {
    settextstyle(SCRIPT_FONT, VERT_DIR, 6);
    settextjustify(RIGHT_TEXT, BOTTOM_TEXT);
    textsettingstype t;
    gettextsettings(t);
    EXPECT_EQ(t.font, SCRIPT_FONT);
    EXPECT_EQ(t.direction, VERT_DIR);
    EXPECT_EQ(t.charsize, 6);
    EXPECT_EQ(t.horiz, RIGHT_TEXT);
    EXPECT_EQ(t.vert, BOTTOM_TEXT);
    settextstyle(4, HORIZ_DIR, 1);  // no such font here
    EXPECT_EQ(graphresult(), grInvalidFontNum);
    gettextsettings(t);
    EXPECT_EQ(t.font, SCRIPT_FONT);
}

}  // namespace

}  // namespace gfx::test
