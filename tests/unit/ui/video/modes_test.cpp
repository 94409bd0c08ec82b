#include "ui/video/modes.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ui/video/bank_routines.h"
#include "ui/video/extended_screen.h"
#include "ui/video/pixels.h"
#include "unit/ui/video/card_fixture.h"

namespace {

using namespace ui::video;
using pc::vga::Chip;
using testing_support::CardFixture;

uint8_t pattern(int x, int y) {
    return uint8_t(x * 7 + y * 13 + 1);
}

void draw_pattern(ScreenSize size) {
    for (int y = 0; y < size.height; ++y) {
        for (int x = 0; x < size.width; ++x) put_pixel(x, y, pattern(x, y));
    }
}

// The first pixel that is not the pattern, as "x,y", or empty.
std::string first_wrong_pixel(CardFixture& fixture, ScreenSize size) {
    for (int y = 0; y < size.height; ++y) {
        for (int x = 0; x < size.width; ++x) {
            if (fixture.pixel(x, y) != pattern(x, y)) {
                return std::to_string(x) + "," + std::to_string(y);
            }
        }
    }
    return "";
}

TEST(RowTableTest, EntriesAreBankAndOffsetInGranularitySteps) {
    // 4 KB: the row starting at linear address 5,000 is 904 into bank 1.
    EXPECT_EQ(build_row_table(2, 5000, 4)[1], (RowStart{904, 1}));
    // 64 KB: the high and low words of the address.
    std::vector<RowStart> rows = build_row_table(600, 800, 64);
    EXPECT_EQ(rows[81], (RowStart{64800 % 65536, 0}));
    EXPECT_EQ(rows[82], (RowStart{65600 - 65536, 1}));
    EXPECT_EQ(rows[599], (RowStart{uint16_t(599 * 800 % 65536), uint16_t(599 * 800 / 65536)}));
    EXPECT_EQ(build_row_table(3, 1024, 16)[2], (RowStart{2048, 0}));
    EXPECT_EQ(build_row_table(17, 1024, 16)[16], (RowStart{0, 1}));
}

// Every chip with a mode of its own: the pattern drawn through the banked pixel
// routine is the picture the card shows, rows across bank boundaries included.
TEST(BankedPixelTest, ThePatternLandsAtItsLinearAddressesOnEveryChip) {
    for (int c = 0; c < pc::vga::CHIP_COUNT; ++c) {
        Chip chip = Chip(c);
        if (chip == Chip::cirrus1 || chip == Chip::none) continue;
        std::string name(pc::vga::chip_name(chip));
        CardFixture fixture(chip);
        ScreenSize size = open_extended_screen(640);
        ASSERT_EQ(size, (ScreenSize{640, 480})) << name;
        ASSERT_EQ(fixture.display.width, 640) << name;
        ASSERT_TRUE(fixture.display.direct_colour) << name;
        // Everex's bank select sets two bank bits: its window reaches 256 KB.
        ScreenSize reached = size;
        if (chip == Chip::everex) reached.height = 256 * 1024 / 640;
        draw_pattern(reached);
        EXPECT_EQ(first_wrong_pixel(fixture, reached), "") << name;
        // Row 102 starts at 65,280 and crosses the first 64 KB at x = 256.
        EXPECT_EQ(fixture.card().memory_byte(102 * 640 + 256), pattern(256, 102)) << name;
    }
}

TEST(BankedPixelTest, EveryVesaWidthGetsItsModeAndRows) {
    for (ScreenSize size : {ScreenSize{640, 480}, ScreenSize{800, 600}, ScreenSize{1024, 768},
                            ScreenSize{1280, 1024}}) {
        CardFixture fixture(Chip::vesa);
        ASSERT_EQ(open_extended_screen(size.width), size);
        ASSERT_EQ(fixture.display.width, size.width);
        ASSERT_EQ(fixture.display.height, size.height);
        draw_pattern(size);
        EXPECT_EQ(first_wrong_pixel(fixture, size), "") << size.width;
    }
}

TEST(BankedPixelTest, VesaAndAChipUseTheVesaModeWithTheChipsBanks) {
    CardFixture fixture(pc::vga::CardConfig{Chip::cirrus54, true});
    ScreenSize size = open_extended_screen(800);
    ASSERT_EQ(size, (ScreenSize{800, 600}));
    EXPECT_EQ(adapter().bank_routine, cirrus54_bank);
    EXPECT_EQ(adapter().granularity_kb, 4);  // from the mode information
    draw_pattern(size);
    EXPECT_EQ(first_wrong_pixel(fixture, size), "");
}

// Counts the calls of the routine detection chose.
class CountedBanks {
  public:
    CountedBanks() {
        routine_ = adapter().bank_routine;
        calls_ = 0;
        adapter().bank_routine = count;
    }
    int calls() const { return calls_; }

  private:
    static void count(uint16_t bank) {
        ++calls_;
        routine_(bank);
    }
    static inline BankRoutine routine_ = nullptr;
    static inline int calls_ = 0;
};

TEST(BankedPixelTest, TheBankRoutineRunsOnlyWhenTheBankChanges) {
    CardFixture fixture(Chip::paradise);
    open_extended_screen(640);
    CountedBanks banks;
    put_pixel(0, 0, 1);  // the first pixel after a mode set always selects
    EXPECT_EQ(banks.calls(), 1);
    // Rows 0 to 6 start in bank 0 of 4 KB; the 64 KB window reaches past their ends.
    draw_line(0, 6, 639, 6, 3);
    EXPECT_EQ(banks.calls(), 1);
    EXPECT_EQ(fixture.card().memory_byte(4096), 3);
    draw_line(0, 7, 639, 7, 4);  // row 7 starts at 4,480: bank 1, offset 384
    EXPECT_EQ(banks.calls(), 2);
    draw_line(639, 6, 0, 6, 5);
    EXPECT_EQ(banks.calls(), 3);
    EXPECT_EQ(fixture.pixel(639, 7), 4);
    EXPECT_EQ(fixture.pixel(639, 6), 5);
}

TEST(BankedPixelTest, ARowAcrossA64KBoundaryChangesBankOnce) {
    CardFixture fixture(Chip::vesa);
    open_extended_screen(640);
    CountedBanks banks;
    draw_line(0, 102, 639, 102, 9);  // 65,280 .. 65,919
    EXPECT_EQ(banks.calls(), 2);
    EXPECT_EQ(fixture.card().memory_byte(65535), 9);
    EXPECT_EQ(fixture.card().memory_byte(65536), 9);
    EXPECT_EQ(adapter().current_bank, 1);
}

TEST(BankedPixelTest, PixelsOutsideTheModeAreDropped) {
    CardFixture fixture(Chip::vesa);
    ScreenSize size = open_extended_screen(640);
    for (auto [x, y] : {std::pair{640, 0}, {-1, 1}, {0, 480}, {0, -1}, {100000, 0}}) {
        put_pixel(x, y, 0x55);
    }
    // x = 640 of row 0 would be the first pixel of row 1, and row 480 the memory after.
    EXPECT_EQ(fixture.pixel(0, 1), 0);
    EXPECT_EQ(fixture.pixel(639, 0), 0);
    EXPECT_EQ(fixture.card().memory_byte(640 * 480), 0);
    put_pixel(size.width - 1, size.height - 1, 0x55);
    EXPECT_EQ(fixture.pixel(639, 479), 0x55);
}

TEST(BankedPixelTest, AChipWithoutAModeSetsNothingAndDrawsNothing) {
    CardFixture fixture(Chip::cirrus1);
    pc::set_graphics_mode(fixture.display, 640, 480);
    EXPECT_EQ(open_extended_screen(800), (ScreenSize{800, 0}));
    EXPECT_FALSE(fixture.display.direct_colour);
    put_pixel(10, 10, 7);
    EXPECT_EQ(fixture.pixel(10, 10), 0);
}

TEST(PlanarPixelTest, WithoutAChipThe360x480ModeShowsThePattern) {
    CardFixture fixture(Chip::none);
    ScreenSize size = open_extended_screen(1024);
    ASSERT_EQ(size, (ScreenSize{360, 480}));
    fixture.card().refresh();
    ASSERT_EQ(fixture.display.width, 360);
    ASSERT_EQ(fixture.display.height, 480);
    EXPECT_EQ(fixture.display.shown_width, 640);
    EXPECT_EQ(geometry().bytes_per_row, 90);
    draw_pattern(size);
    EXPECT_EQ(first_wrong_pixel(fixture, size), "");
    // Plane x AND 3 at offset y x 90 + x / 4.
    EXPECT_EQ(fixture.card().memory_byte(4 * (479 * 90 + 359 / 4) + 3), pattern(359, 479));
    put_pixel(360, 0, 0);
    put_pixel(0, 480, 0);
    EXPECT_EQ(fixture.pixel(0, 1), pattern(0, 1));
}

TEST(PlanarPixelTest, TheModeIsBuiltFromItsRegisterValues) {
    CardFixture fixture(Chip::none);
    set_360x480_mode();
    using pc::vga::RegisterFile;
    EXPECT_EQ(fixture.card().register_value(RegisterFile::sequencer, 0x04), 0x06);
    EXPECT_EQ(fixture.card().register_value(RegisterFile::crtc, 0x01), 0x59);
    EXPECT_EQ(fixture.card().register_value(RegisterFile::crtc, 0x06), 0x0D);
    EXPECT_EQ(fixture.card().register_value(RegisterFile::crtc, 0x11), 0xAC);
    EXPECT_EQ(fixture.card().register_value(RegisterFile::crtc, 0x17), 0xE3);
    EXPECT_EQ(geometry().row_table[479], (RowStart{479 * 90, 0}));
}

TEST(ScreenTest, ClosingGoesBackToTextMode) {
    CardFixture fixture(Chip::vesa);
    open_extended_screen(800);
    close_extended_screen();
    EXPECT_EQ(fixture.display.mode, pc::VideoMode::text);
}

}  // namespace
