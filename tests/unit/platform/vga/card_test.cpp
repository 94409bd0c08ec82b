// The virtual card below the video layer: its setting, registers, DAC and BIOS.
#include "platform/vga/card.h"

#include <gtest/gtest.h>

#include <array>
#include <string>

#include "platform/vga/chip.h"

namespace {

using namespace pc::vga;

TEST(SvgaSettingTest, EveryChipNameAndTheDefault) {
    std::string error;
    for (int c = 0; c < CHIP_COUNT; ++c) {
        // Each name must lead back to the chip it came from, so a chip added to the list without a
        // matching name fails here.
        EXPECT_EQ(parse_svga_setting(chip_name(Chip(c)), error), Chip(c)) << chip_name(Chip(c));
    }
    EXPECT_EQ(parse_svga_setting("", error), Chip::vesa);
    // The match is exact: capitals, a leading blank, a list or a shortened name are refused, and
    // the message quotes the text unchanged.
    for (const char* bad : {"VESA", "ahead_a", "tseng", "s3", "vesa,ati", " vesa"}) {
        EXPECT_FALSE(parse_svga_setting(bad, error)) << bad;
        EXPECT_EQ(error, std::string("QUILLET_SVGA: \"") + bad + "\" is not a known chip");
    }
}

// Each test builds its own card on this display, which the card changes directly, so results can
// be checked in the display as well as through the ports.
class CardTest : public ::testing::Test {
  protected:
    pc::Display display;

    // VGA registers are reached in pairs of ports: the index goes to the first, the data passes
    // through the next.
    static uint8_t read_indexed(Card& card, uint16_t port, uint8_t index) {
        card.out(port, index);
        return card.in(uint16_t(port + 1));
    }
    static void write_indexed(Card& card, uint16_t port, uint8_t index, uint8_t value) {
        card.out(port, index);
        card.out(uint16_t(port + 1), value);
    }
};

TEST_F(CardTest, RegistersAVgaLacksReadAsAllOnesAndKeepNothing) {
    Card card(display, card_config(Chip::none));
    // A register that a plain VGA does have keeps its value, which proves that the helpers work
    // before the missing ones are tried.
    write_indexed(card, 0x3C4, 0x02, 0x05);
    EXPECT_EQ(read_indexed(card, 0x3C4, 0x02), 0x05);
    for (auto [port, index] :
         {std::pair<uint16_t, uint8_t>{0x3C4, 0x06}, {0x3CE, 0x09}, {0x3D4, 0x33}, {0x3DE, 0x11}}) {
        // Writes 0 so that a register which kept the value could not be mistaken for one that
        // reads as FFh.
        write_indexed(card, port, index, 0x00);
        EXPECT_EQ(read_indexed(card, port, index), 0xFF) << port << " " << int(index);
    }
    EXPECT_EQ(card.in(0x3CD), 0xFF);
}

TEST_F(CardTest, CrtcRegisters0To7AreProtectedByBit7OfRegister11h) {
    Card card(display, card_config(Chip::none));
    write_indexed(card, 0x3D4, 0x11, 0x80);
    write_indexed(card, 0x3D4, 0x01, 0x59);
    // The value from before is not fixed here, only that the write did not get through.
    EXPECT_NE(read_indexed(card, 0x3D4, 0x01), 0x59);
    write_indexed(card, 0x3D4, 0x11, 0x00);
    write_indexed(card, 0x3D4, 0x01, 0x59);
    EXPECT_EQ(read_indexed(card, 0x3D4, 0x01), 0x59);
}

TEST_F(CardTest, TheDacTakesAndGivesRedGreenBlueInTurn) {
    Card card(display, card_config(Chip::vesa));
    // Sets the write index once. After every third component the card moves on, so bytes four to
    // six land in entry 201.
    card.out(0x3C8, 200);
    for (uint8_t v : {10, 20, 30, 40, 50, 60}) card.out(0x3C9, v);
    EXPECT_EQ(display.dac[200], (pc::Rgb6{10, 20, 30}));
    EXPECT_EQ(display.dac[201], (pc::Rgb6{40, 50, 60}));
    // Reading has its own index port and starts again with red.
    card.out(0x3C7, 201);
    EXPECT_EQ(card.in(0x3C9), 40);
    EXPECT_EQ(card.in(0x3C9), 50);
    EXPECT_EQ(card.in(0x3C9), 60);
}

TEST_F(CardTest, TheVesaBiosOffersTheModesItsMemoryHolds) {
    Card card(display, CardConfig{Chip::paradise, true});  // 512 KB
    std::array<uint8_t, 256> info{};
    // Mode 103h is 800 x 600 in 256 colours and needs 480,000 bytes, which 512 KB can hold. Mode
    // 105h, tried below, is 1024 x 768 and needs 786,432.
    Registers query{.ax = 0x4F01, .cx = 0x103};
    card.video_bios(query, info);
    EXPECT_EQ(query.ax, 0x004F);
    EXPECT_EQ(info[4], 4);                     // granularity in KB
    EXPECT_EQ(info[16] | info[17] << 8, 800);  // bytes per scan line
    Registers too_big{.ax = 0x4F02, .bx = 0x105};
    card.video_bios(too_big, {});
    // AL = 4Fh says that the function exists, AH = 01h that the call failed. The display must
    // still be in text mode afterwards.
    EXPECT_EQ(too_big.ax, 0x014F);
    EXPECT_EQ(display.mode, pc::VideoMode::text);
}

TEST_F(CardTest, ACallTheBiosDoesNotKnowLeavesTheRegisters) {
    Card card(display, card_config(Chip::none));
    // A program detects a BIOS extension by the changed registers, so an unknown call must hand
    // them back as they came.
    for (uint16_t ax : {0x4F00, 0x7000, 0x6F00, 0x5F00, 0xBF03}) {
        Registers r{.ax = ax, .bx = 0, .cx = 0};
        card.video_bios(r, {});
        EXPECT_EQ(r.ax, ax);
        EXPECT_EQ(r.bx, 0);
        EXPECT_EQ(r.cx, 0);
    }
}

TEST_F(CardTest, TheRomNamesAtiOnlyOnAnAtiCard) {
    Card ati(display, card_config(Chip::ati));
    // Programs look for the characters 31 at this place in the ROM to detect the maker. The word
    // at C0010h, low byte first, gives the port of the extended registers, 1CEh.
    EXPECT_EQ(ati.read(0xC0040), '3');
    EXPECT_EQ(ati.read(0xC0041), '1');
    EXPECT_EQ(ati.read(0xC0010) | ati.read(0xC0011) << 8, 0x1CE);
    Card other(display, card_config(Chip::vesa));
    // 55h AAh is the signature that begins an adapter ROM.
    EXPECT_EQ(other.read(0xC0000), 0x55);
    EXPECT_EQ(other.read(0xC0001), 0xAA);
    EXPECT_NE(other.read(0xC0040), '3');
}

}  // namespace
