#include "unit/platform/gfx/gfx_fixture.h"

namespace gfx::test {

namespace {

using PaletteTest = GraphicsTest;

TEST_F(PaletteTest, SetrgbpaletteChangesTheDacEntryOfAPaletteValue) {
    palettetype palette;
    getpalette(palette);
    EXPECT_EQ(palette.size, 16);
    setrgbpalette(palette.colors[10], 16, 16, 16);
    EXPECT_EQ(display().colour_of(10), (pc::Rgb6{16, 16, 16}));
    setrgbpalette(palette.colors[11], 0, 0, 0);
    EXPECT_EQ(display().colour_of(11), (pc::Rgb6{0, 0, 0}));
}

TEST_F(PaletteTest, SetpaletteIsWhatGetpaletteReads) {
    setpalette(3, 42);
    palettetype palette;
    getpalette(palette);
    EXPECT_EQ(palette.colors[3], 42);
    EXPECT_EQ(display().palette[3], 42);
}

TEST_F(PaletteTest, BackgroundColourIsPaletteEntryZero) {
    palettetype before;
    getpalette(before);
    setbkcolor(8);
    EXPECT_EQ(getbkcolor(), 8);
    EXPECT_EQ(display().palette[0], before.colors[8]);
    EXPECT_EQ(display().colour_of(0), display().colour_of(8));
    setbkcolor(10);
    EXPECT_EQ(display().palette[0], before.colors[10]);
    setbkcolor(0);  // entry 0's own value comes back
    EXPECT_EQ(display().palette[0], before.colors[0]);
}

}  // namespace

}  // namespace gfx::test
