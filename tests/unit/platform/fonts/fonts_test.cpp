#include "platform/fonts/fonts.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <set>
#include <string>
#include <vector>

namespace fonts {

namespace {

bool blank_code(int code) {
    return code == 0 || code == 0x20 || code == 0xFF;
}

template <std::size_t N>
bool bitmap_empty(const std::array<uint8_t, N>& table, int code, int height) {
    auto rows = table.begin() + code * height;
    return std::all_of(rows, rows + height, [](uint8_t row) { return row == 0; });
}

TEST(BitmapFontsTest, EveryCodeButTheBlanksHasAGlyph) {
    for (int code = 0; code < 256; ++code) {
        EXPECT_EQ(bitmap_empty(BITMAP_8X8, code, 8), blank_code(code)) << std::hex << code;
        EXPECT_EQ(bitmap_empty(BITMAP_8X16, code, 16), blank_code(code)) << std::hex << code;
    }
}

// Each character has a glyph of its own: no code shows another's (the console fonts
// draw ║ as │, ▲ as ↑ and their 8-row α as ß).
TEST(BitmapFontsTest, NoTwoCodesShareAGlyph) {
    auto distinct = [](const uint8_t* table, int height) {
        std::set<std::vector<uint8_t>> seen;
        for (int code = 1; code < 0xFF; ++code) {
            if (code == 0x20) continue;
            const uint8_t* rows = table + code * height;
            EXPECT_TRUE(seen.emplace(rows, rows + height).second)
                << height << " rows, code " << std::hex << code;
        }
    };
    distinct(BITMAP_8X8.data(), 8);
    distinct(BITMAP_8X16.data(), 16);
}

// ► is the mirror image of ◄ within the seven columns the glyphs use; a pointer, not
// the arrow →.
TEST(BitmapFontsTest, PointersAreMirroredTriangles) {
    auto mirrored = [](uint8_t row) {
        uint8_t m = 0;
        for (int bit = 1; bit < 8; ++bit) m |= ((row >> bit) & 1) << (8 - bit);
        return m;
    };
    for (int row = 0; row < 8; ++row)
        EXPECT_EQ(mirrored(BITMAP_8X8[0x10 * 8 + row]), BITMAP_8X8[0x11 * 8 + row]) << row;
    EXPECT_NE(0, std::memcmp(&BITMAP_8X8[0x10 * 8], &BITMAP_8X8[0x1A * 8], 8));
    EXPECT_EQ(BITMAP_8X8[0x10 * 8] & 0x80, 0x80);  // the broad side at the left
}

struct NamedFont {
    const char* name;
    const StrokeFont* font;
};

const NamedFont STROKE_FONTS[] = {
    {"triplex", &TRIPLEX}, {"small", &SMALL}, {"sans-serif", &SANS_SERIF}, {"script", &SCRIPT}};

TEST(StrokeFontsTest, EveryCodeButTheBlanksHasStrokes) {
    for (const NamedFont& f : STROKE_FONTS)
        for (int code = 0; code < 256; ++code) {
            const StrokeGlyph& g = f.font->glyphs[code];
            EXPECT_EQ(g.count == 0, blank_code(code)) << f.name << ' ' << std::hex << code;
            EXPECT_GT(g.right, g.left) << f.name << ' ' << std::hex << code;
        }
}

// The characters the programs' stroked texts use beyond ASCII: ► ⁿ √ ² π Θ ─ │ ° ± ÷
// Å µ Ω ¼ ≤ ≥ Σ ·, each with a first point that starts a stroke and within the grid.
TEST(StrokeFontsTest, SpecialCharactersOfTheTextsAreDrawn) {
    const std::string specials =
        "\x10\xFC\xFB\xFD\xE3\xE9\xC4\xB3\xF8\xF1\xF6\x8F\xE6\xEA\xAC\xF3\xF2\xE4\xFA";
    for (const NamedFont& f : STROKE_FONTS)
        for (unsigned char code : specials) {
            const StrokeGlyph& g = f.font->glyphs[code];
            ASSERT_GT(g.count, 0) << f.name << ' ' << std::hex << int(code);
            EXPECT_TRUE(f.font->points[g.first].flags & STROKE_START);
            for (int i = 0; i < g.count; ++i) {
                const StrokePoint& p = f.font->points[g.first + i];
                EXPECT_GE(p.y, CAP_TOP - 20);
                EXPECT_LE(p.y, DESCENT_BOTTOM + 12);
            }
        }
}

TEST(StrokeFontsTest, CapitalsSpanCapitalHeightToBaseline) {
    for (const NamedFont& f : STROKE_FONTS) {
        const StrokeGlyph& h = f.font->glyphs[uint8_t('H')];
        int top = 127, bottom = -128;
        for (int i = 0; i < h.count; ++i) {
            top = std::min<int>(top, f.font->points[h.first + i].y);
            bottom = std::max<int>(bottom, f.font->points[h.first + i].y);
        }
        EXPECT_EQ(top, CAP_TOP) << f.name;
        EXPECT_EQ(bottom, BASELINE) << f.name;
    }
}

}  // namespace

}  // namespace fonts
