/*
 * Checks that OffsetTable gives back 64-bit offsets exactly, though bulk entries are written as
 * 32-bit distances from a base. Offsets go in one by one with append, or in bulk by asking
 * near_room for space, filling it and calling commit.
 */
#include "viewer/offset_table.h"

#include <gtest/gtest.h>

#include <vector>

namespace viewer {
namespace {

constexpr uint64_t GIB = uint64_t(1) << 30;

TEST(OffsetTableTest, KeepsOffsetsPastFourGibAcrossBlocks) {
    OffsetTable table;
    std::vector<uint64_t> offsets;
    // Entry 107375 is 4295000000, the first one past 32 bits.
    for (uint64_t k = 0; k < 200000; ++k) offsets.push_back(k * 40000);  // up to 8 GB
    for (uint64_t offset : offsets) ASSERT_TRUE(table.append(offset));
    ASSERT_EQ(table.size(), offsets.size());
    for (uint64_t k = 0; k < offsets.size(); ++k) ASSERT_EQ(table[k], offsets[k]) << k;
}

TEST(OffsetTableTest, BlockWhoseOffsetsSpreadPastFourGibWidens) {
    OffsetTable table;
    // 5 * GIB no longer fits a 32-bit distance from 0, while the three entries before it do and
    // must keep their values.
    const std::vector<uint64_t> offsets = {0, 10, 3 * GIB, 5 * GIB, 5 * GIB + 1, 9 * GIB};
    for (uint64_t offset : offsets) ASSERT_TRUE(table.append(offset));
    for (uint64_t k = 0; k < offsets.size(); ++k) EXPECT_EQ(table[k], offsets[k]) << k;
}

TEST(OffsetTableTest, BulkWritesAreDistancesFromTheBase) {
    OffsetTable table;
    ASSERT_TRUE(table.append(100));
    uint32_t* out = table.near_room(3, 200);
    ASSERT_NE(out, nullptr);
    out[0] = uint32_t(150 - table.near_base());
    out[1] = uint32_t(160 - table.near_base());
    // Room for three was asked and two were written; commit takes the number written.
    table.commit(2);
    EXPECT_EQ(table.size(), 3u);
    EXPECT_EQ(table[1], 150u);
    EXPECT_EQ(table[2], 160u);
    EXPECT_EQ(table.near_room(3, 100 + 5 * GIB), nullptr);        // too far from the base
    EXPECT_EQ(table.near_room(uint64_t(1) << 20, 200), nullptr);  // more than a block holds
    table.clear();
    EXPECT_EQ(table.size(), 0u);
    EXPECT_EQ(table.near_room(1, 0), nullptr);
}

}  // namespace
}  // namespace viewer
