/*
 * Checks the formula of the 256-entry graph palette, both through palette_entry and through the
 * table build_palette makes, and then the loading of part of that table into a virtual card's DAC.
 */
#include "ui/video/palette.h"

#include <gtest/gtest.h>

#include "unit/ui/video/card_fixture.h"

namespace {

using namespace ui::video;

TEST(GraphPaletteTest, TheFormulaForATableOfIndices) {
    struct Case {
        int index;
        PaletteEntry entry;
    };
    // The indices lie at the ends and around the turns. Red climbs to 63 at index 63, falls from
    // 64 to reach 0 at 127, and does the same again from 128: index 220 gives 255 - 220 = 35.
    for (Case c : {Case{0, {0, 0, 0}},
                   {1, {1, 0, 0}},
                   {9, {9, 1, 4}},
                   {63, {63, 63, 31}},
                   {64, {63, 63, 32}},
                   {65, {62, 61, 32}},
                   {127, {0, 0, 63}},
                   {128, {0, 0, 63}},
                   {130, {2, 0, 62}},
                   {192, {63, 63, 31}},
                   {220, {35, 19, 17}},
                   {255, {0, 0, 0}}}) {
        EXPECT_EQ(palette_entry(c.index), c.entry) << c.index;
        EXPECT_EQ(build_palette()[c.index], c.entry) << c.index;
    }
}

TEST(GraphPaletteTest, ABlockLoadSetsOnlyItsDacRegisters) {
    testing_support::CardFixture fixture(pc::vga::Chip::vesa);
    // A marker colour in every register shows whether loading two entries from 64 touches 63 or
    // 66.
    fixture.display.dac.fill({1, 2, 3});
    load_palette_block(build_palette(), 64, 2);
    EXPECT_EQ(fixture.display.dac[63], (pc::Rgb6{1, 2, 3}));
    EXPECT_EQ(fixture.display.dac[64], (pc::Rgb6{63, 63, 32}));
    EXPECT_EQ(fixture.display.dac[65], (pc::Rgb6{62, 61, 32}));
    EXPECT_EQ(fixture.display.dac[66], (pc::Rgb6{1, 2, 3}));
    load_palette_block(build_palette(), 0, 256);
    EXPECT_EQ(fixture.display.dac[220], (pc::Rgb6{35, 19, 17}));
}

}  // namespace
