/*
 * Saves the screen cells under text boxes and puts them back, first with the store alone on an
 * array, then through the box functions on the machine's display. The store works as a stack in a
 * fixed block of bytes: saving adds a record behind the last, and restoring takes the newest one,
 * writes its cells and zeroes it. The reader and writer callbacks are its only link to a screen,
 * which is why an array can stand in for one.
 */
#include "textscreen/box_store.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdlib>

#include "platform/machine/machine.h"
#include "textscreen/textscreen.h"

namespace textscreen {
namespace {

constexpr int COLUMNS = 80, ROWS = 25;

// A screen whose every cell differs from the others.
struct FakeScreen {
    // The values run from 0100h in steps of 7 to 14,249 for the last cell, so they do not wrap and
    // no two are equal.
    std::array<uint16_t, COLUMNS * ROWS> cells{};
    FakeScreen() {
        for (std::size_t i = 0; i < cells.size(); ++i) cells[i] = uint16_t(0x0100 + i * 7);
    }
    // The callback refers to this object, so the screen must outlive it.
    CellReader reader() {
        return [this](int column, int row) { return cells[std::size_t(row * COLUMNS + column)]; };
    }
    CellWriter writer() {
        return [this](int column, int row, uint16_t cell) {
            cells[std::size_t(row * COLUMNS + column)] = cell;
        };
    }
    // EEEEh is above all the start values, so a cell that was not restored stands out.
    void scribble() { std::fill(cells.begin(), cells.end(), uint16_t(0xEEEE)); }
};

bool all_zero(const std::array<uint8_t, BOX_STORE_BYTES>& bytes) {
    return std::all_of(bytes.begin(), bytes.end(), [](uint8_t b) { return b == 0; });
}

TEST(BoxStoreTest, RecordHoldsCornersEndAndCellsRowByRow) {
    FakeScreen screen;
    BoxStore store;
    // Both corners belong to the box: columns 2 to 4 and rows 1 to 2 make six cells.
    ASSERT_TRUE(store.save(cell_pos(2, 1), cell_pos(4, 2), screen.reader()));
    const auto& b = store.bytes();
    EXPECT_EQ(b[0] | b[1] << 8, cell_pos(2, 1));
    EXPECT_EQ(b[2] | b[3] << 8, cell_pos(4, 2));
    EXPECT_EQ(b[4] | b[5] << 8, 6 + 2 * 3 * 2);  // the next record begins there
    const uint16_t second_row_first = screen.cells[2 * COLUMNS + 2];
    // The header takes 6 bytes and the first row three cells of 2 bytes, so the second row starts
    // at byte 12.
    EXPECT_EQ(b[6 + 6] | b[6 + 7] << 8, second_row_first);
    // The next record would start at 18, and its end field at 22 is 0, which marks the slot as
    // free.
    EXPECT_EQ(b[18 + 4] | b[18 + 5] << 8, 0);  // the free slot
}

TEST(BoxStoreTest, NestedBoxesComeBackLastFirstAndLeaveTheStoreZero) {
    FakeScreen screen;
    const auto original = screen.cells;
    BoxStore store;
    ASSERT_TRUE(store.save(cell_pos(0, 0), cell_pos(9, 4), screen.reader()));
    // Changed between the two saves, so that the second restore must bring back the value from
    // before the first box and not 1111h.
    screen.cells[0] = 0x1111;  // drawn by the first box
    const auto under_second = screen.cells;
    // Overlaps the first box in columns 5 to 9 and rows 2 to 4, where restoring in the wrong order
    // would leave wrong cells.
    ASSERT_TRUE(store.save(cell_pos(5, 2), cell_pos(30, 10), screen.reader()));
    screen.scribble();

    ASSERT_TRUE(store.restore(screen.writer()));
    for (int row = 2; row <= 10; ++row) {
        for (int column = 5; column <= 30; ++column) {
            const auto i = std::size_t(row * COLUMNS + column);
            EXPECT_EQ(screen.cells[i], under_second[i]);
        }
    }
    ASSERT_TRUE(store.restore(screen.writer()));
    for (int row = 0; row <= 4; ++row) {
        for (int column = 0; column <= 9; ++column) {
            const auto i = std::size_t(row * COLUMNS + column);
            EXPECT_EQ(screen.cells[i], original[i]);
        }
    }
    EXPECT_TRUE(all_zero(store.bytes()));
    EXPECT_FALSE(store.restore(screen.writer()));
}

TEST(BoxStoreTest, FullScreenFitsOnceButNotTwice) {
    FakeScreen screen;
    BoxStore store;
    // The record takes 6 + 80 * 25 * 2 = 4,006 bytes.
    EXPECT_TRUE(store.save(cell_pos(0, 0), cell_pos(79, 24), screen.reader()));
    EXPECT_FALSE(store.save(cell_pos(0, 0), cell_pos(79, 24), screen.reader()));
    // Behind it the free slot is at 4,006; 4,006 + 12 + data must stay below 6,096.
    EXPECT_FALSE(store.save(cell_pos(0, 0), cell_pos(173, 5), screen.reader()));  // 2,088 bytes
    // 4,006 + 12 + 2,076 = 6,094 just fits, while the 2,088 bytes tried before would have reached
    // 6,106. Columns beyond 79 only serve to set the size; the reader's index stays within the
    // array, at most 5 * 80 + 172 = 572.
    EXPECT_TRUE(store.save(cell_pos(0, 0), cell_pos(172, 5), screen.reader()));   // 2,076 bytes
    // The free slot is now at 6,088, and even a single cell would need 6,088 + 12 + 2 = 6,102.
    EXPECT_FALSE(store.save(cell_pos(0, 0), cell_pos(0, 0), screen.reader()));
}

TEST(BoxStoreTest, EmptyStoreRestoresNothing) {
    FakeScreen screen;
    const auto before = screen.cells;
    BoxStore store;
    EXPECT_FALSE(store.restore(screen.writer()));
    EXPECT_EQ(screen.cells, before);
}

// The library's own boxes on the machine's text screen.
class TextBoxTest : public testing::Test {
  protected:
    // The final 0 keeps a value that is already set in the environment.
    static void SetUpTestSuite() { setenv("QUILLET_VIDEO", "headless", 0); }
    void SetUp() override {
        auto& display = pc::machine().display;
        for (std::size_t i = 0; i < display.cells.size(); ++i) {
            display.cells[i] = uint16_t(0x0700 + (i % 200));
        }
        // Set before text_video_init, which is called again whenever this setting changes.
        pc::machine().overrides.mono = false;
        text_video_init();
    }
    static uint16_t cell(int column, int row) { return pc::machine().display.cell(column, row); }
};

TEST_F(TextBoxTest, OpenDrawsDoubleFrameAndClearsInside) {
    const auto before = pc::machine().display.cells;
    open_box(cell_pos(4, 10), cell_pos(8, 13), 0x1E);
    // C9h, BBh, C8h and BCh are the double-line corners, BAh the upright and CDh the level line in
    // the PC character set. The high byte of each cell is the attribute.
    EXPECT_EQ(cell(4, 10), 0x1EC9);
    EXPECT_EQ(cell(8, 10), 0x1EBB);
    EXPECT_EQ(cell(4, 13), 0x1EC8);
    EXPECT_EQ(cell(8, 13), 0x1EBC);
    EXPECT_EQ(cell(4, 11), 0x1EBA);
    EXPECT_EQ(cell(8, 12), 0x1EBA);
    EXPECT_EQ(cell(5, 10), 0x1ECD);
    EXPECT_EQ(cell(7, 13), 0x1ECD);
    EXPECT_EQ(cell(6, 11), 0x1E20);
    // The column right of the box must keep its content, as the box draws nothing outside its
    // corners.
    EXPECT_EQ(cell(9, 11), before[11 * 80 + 9]);
    close_box();
    EXPECT_EQ(pc::machine().display.cells, before);
    EXPECT_TRUE(all_zero(box_store_bytes()));
}

TEST_F(TextBoxTest, BoxThatDoesNotFitIsNotDrawnAndCloseTakesTheEarlierOne) {
    const auto before = pc::machine().display.cells;
    open_box(cell_pos(0, 0), cell_pos(79, 24), 0x4F);
    const auto with_first = pc::machine().display.cells;
    open_box(cell_pos(0, 0), cell_pos(79, 24), 0x1E);
    // The store has no room for a second full screen, and a box that could not be saved must not
    // be drawn, since closing it could not bring the cells back.
    EXPECT_EQ(pc::machine().display.cells, with_first);
    close_box();
    EXPECT_EQ(pc::machine().display.cells, before);
    close_box();  // nothing open: nothing changes
    EXPECT_EQ(pc::machine().display.cells, before);
    EXPECT_TRUE(all_zero(box_store_bytes()));
}

TEST_F(TextBoxTest, PutTextRunsOnIntoTheNextRowAndEmptyWritesNothing) {
    const auto before = pc::machine().display.cells;
    put_text("", cell_pos(3, 3), 0x70);
    EXPECT_EQ(pc::machine().display.cells, before);
    put_text("ABCD", cell_pos(78, 5), 0x71);
    EXPECT_EQ(cell(78, 5), 0x7141);
    EXPECT_EQ(cell(79, 5), 0x7142);
    // The text runs through the cells in order, so the one after column 79 of row 5 is column 0 of
    // row 6.
    EXPECT_EQ(cell(0, 6), 0x7143);
    EXPECT_EQ(cell(1, 6), 0x7144);
    EXPECT_EQ(cell(2, 6), before[6 * 80 + 2]);
}

TEST_F(TextBoxTest, MonochromeAdapterMapsCellAttributesButRestoresThemUnmapped) {
    pc::machine().overrides.mono = true;
    text_video_init();
    const auto before = pc::machine().display.cells;
    // The four calls form a chain through the last mapped attribute: 1Eh gives 70h, the 70h after
    // it stays, 0Fh replaces the memory, and the next 70h then becomes 07h. Another order would
    // give other results.
    put_cell(cell_pos(0, 0), 0x1E, 'a');
    put_cell(cell_pos(1, 0), 0x70, 'b');  // right after a mapping that gave 70h
    put_cell(cell_pos(2, 0), 0x0F, 'c');
    put_cell(cell_pos(3, 0), 0x70, 'd');
    EXPECT_EQ(cell(0, 0), 0x7061);
    EXPECT_EQ(cell(1, 0), 0x7062);
    EXPECT_EQ(cell(2, 0), 0x0F63);
    EXPECT_EQ(cell(3, 0), 0x0764);
    // Takes the four test cells away, so that the comparison after close_box sees the box alone.
    pc::machine().display.cells = before;
    open_box(cell_pos(14, 2), cell_pos(66, 24), 0x74);
    EXPECT_EQ(cell(14, 2), 0x70C9);
    close_box();
    EXPECT_EQ(pc::machine().display.cells, before);
    // The machine outlives the test, so the setting is put back for whatever runs next.
    pc::machine().overrides.mono = false;
}

}  // namespace
}  // namespace textscreen
