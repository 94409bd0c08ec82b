#include <gtest/gtest.h>

#include <string>

#include "ui/video/bank_routines.h"
#include "ui/video/chips.h"
#include "unit/ui/video/card_fixture.h"

namespace {

using namespace ui::video;
using pc::vga::Chip;
using testing_support::CardFixture;

struct Expected {
    Chip chip;
    uint16_t ChipFlags::*flag;  // null: no chip flag
    uint16_t flag_value;
    int granularity_kb;
    int memory_kb;
    BankRoutine routine;
};

const Expected EVERY_CHIP[] = {
    {Chip::vesa, nullptr, 0, 64, 2048, vesa_bank},
    {Chip::ati, &ChipFlags::ati, 1, 64, 1024, ati_bank},
    {Chip::everex, &ChipFlags::everex, 1, 64, 512, everex_bank},
    {Chip::compaq, &ChipFlags::compaq, 1, 4, 512, compaq_bank},
    {Chip::ncr, &ChipFlags::ncr, 1, 16, 512, ncr_bank},
    {Chip::trident, &ChipFlags::trident, 1, 64, 1024, trident_bank},
    {Chip::video7, &ChipFlags::video7, 1, 64, 512, video7_bank},
    {Chip::genoa, &ChipFlags::genoa, 1, 64, 512, genoa_bank},
    {Chip::cirrus1, &ChipFlags::cirrus1, 1, 64, 256, record_bank},
    {Chip::paradise, &ChipFlags::paradise, 1, 4, 512, paradise_bank},
    {Chip::ct, &ChipFlags::ct, 1, 16, 512, ct_bank},
    {Chip::tseng3000, &ChipFlags::tseng, 1, 64, 512, tseng3000_bank},
    {Chip::tseng4000, &ChipFlags::tseng, 1, 64, 1024, tseng4000_bank},
    {Chip::ahead_a, &ChipFlags::ahead, AHEAD_A, 64, 512, ahead_a_bank},
    {Chip::ahead_b, &ChipFlags::ahead, AHEAD_B, 64, 512, ahead_b_bank},
    {Chip::cirrus54, &ChipFlags::cirrus54, 1, 4, 2048, cirrus54_bank},
    {Chip::oak, &ChipFlags::oak, 1, 64, 512, oak_bank},
};

// Every flag of the record but the one named, which must hold value.
void expect_only_flag(const ChipFlags& flags, uint16_t ChipFlags::*only, uint16_t value,
                      const std::string& chip) {
    static constexpr uint16_t ChipFlags::*ALL[] = {
        &ChipFlags::vesa,    &ChipFlags::ati,      &ChipFlags::everex, &ChipFlags::compaq,
        &ChipFlags::ncr,     &ChipFlags::trident,  &ChipFlags::video7, &ChipFlags::genoa,
        &ChipFlags::cirrus1, &ChipFlags::paradise, &ChipFlags::ct,     &ChipFlags::tseng,
        &ChipFlags::ahead,   &ChipFlags::cirrus54, &ChipFlags::oak};
    for (auto flag : ALL) {
        EXPECT_EQ(flags.*flag, flag == only ? value : 0) << chip;
    }
}

TEST(DetectionTest, EveryChipIsFoundWithItsTableValuesAndNothingElse) {
    for (const Expected& e : EVERY_CHIP) {
        std::string name(pc::vga::chip_name(e.chip));
        CardFixture fixture(e.chip);
        EXPECT_EQ(detect_adapter(), 1) << name;
        const AdapterRecord& record = adapter();
        EXPECT_EQ(record.detected_marker, DETECTED_MARKER) << name;
        EXPECT_EQ(record.result, 1) << name;
        expect_only_flag(record.flags, e.flag ? e.flag : &ChipFlags::vesa,
                         e.flag ? e.flag_value : 1, name);
        EXPECT_EQ(record.granularity_kb, e.granularity_kb) << name;
        EXPECT_EQ(record.video_memory_kb, e.memory_kb) << name;
        EXPECT_EQ(record.bank_routine, e.routine) << name;
        EXPECT_EQ(record.current_bank, 0) << name;
        EXPECT_EQ(record.flags.trident_second_generation, e.chip == Chip::trident) << name;
        EXPECT_EQ(record.flags.tseng_et4000, e.chip == Chip::tseng4000) << name;
    }
}

TEST(DetectionTest, NoChipAndNoVesaBiosIsResultZero) {
    CardFixture fixture(Chip::none);
    EXPECT_EQ(detect_adapter(), 0);
    expect_only_flag(adapter().flags, nullptr, 0, "none");
    EXPECT_EQ(adapter().video_memory_kb, 256);
    EXPECT_EQ(adapter().bank_routine, record_bank);
}

TEST(DetectionTest, EachCardAnswersItsOwnProbeAndNoOther) {
    for (int c = 0; c < pc::vga::CHIP_COUNT; ++c) {
        Chip chip = Chip(c);
        for (const ChipRow& row : chip_rows()) {
            CardFixture fixture(chip);
            adapter().bank_routine = record_bank;
            uint16_t answer = 0;
            EXPECT_EQ(row.probe(answer), row.name == pc::vga::chip_name(chip))
                << "card " << pc::vga::chip_name(chip) << ", probe " << row.name;
        }
    }
}

TEST(DetectionTest, TheSecondCallProbesNothingAndKeepsTheFirstResult) {
    for (Chip chip : {Chip::paradise, Chip::none}) {
        CardFixture fixture(chip);
        int first = detect_adapter();
        AdapterRecord before = adapter();
        uint64_t accesses = fixture.card().accesses();
        EXPECT_GT(accesses, 0u);
        EXPECT_EQ(detect_adapter(), first);
        EXPECT_EQ(fixture.card().accesses(), accesses);
        EXPECT_EQ(adapter().flags.paradise, before.flags.paradise);
        EXPECT_EQ(adapter().bank_routine, before.bank_routine);
    }
}

TEST(DetectionTest, TheBankTestLeavesVideoMemoryAsItWas) {
    CardFixture fixture(Chip::cirrus54);
    detect_adapter();
    // B800h:0000h is 18000h into the window; banks 0 and 1 of 4 KB put it here.
    for (uint32_t linear : {0x18000u, 0x19000u}) EXPECT_EQ(fixture.card().memory_byte(linear), 0);
}

TEST(DetectionTest, VesaBiosAndChipTogetherKeepBothFlagsAndTheChipsBankRoutine) {
    CardFixture fixture(pc::vga::CardConfig{Chip::paradise, true});
    EXPECT_EQ(detect_adapter(), 1);
    EXPECT_EQ(adapter().flags.vesa, 1);
    EXPECT_EQ(adapter().flags.paradise, 1);
    EXPECT_EQ(adapter().bank_routine, paradise_bank);
    EXPECT_EQ(adapter().video_memory_kb, 512);
}

}  // namespace
