// The keypad table and the keyboard's map onto it.
#include <gtest/gtest.h>

#include <string>

#include "calc/keypad.h"

namespace {

using calc::KEYPAD;

TEST(CalcKeypadTest, ButtonsLieInsideTheBodyAndNeverOverlap) {
    for (int a = 0; a < calc::KEY_COUNT; ++a) {
        const auto& p = KEYPAD[a];
        EXPECT_GT(p.left, 10) << a;
        EXPECT_GT(p.top, 50) << a;
        EXPECT_LT(p.right, 630) << a;
        EXPECT_LT(p.bottom, 470) << a;
        for (int b = a + 1; b < calc::KEY_COUNT; ++b) {
            const auto& q = KEYPAD[b];
            const bool apart =
                p.right < q.left || q.right < p.left || p.bottom < q.top || q.bottom < p.top;
            EXPECT_TRUE(apart) << a << " and " << b;
        }
    }
}

TEST(CalcKeypadTest, RowsOfTheTable) {
    const struct {
        int code;
        int left, top, right, bottom;
        std::string label;
        uint8_t colour;
    } rows[] = {
        {0, 30, 100, 60, 130, "CA", 0x5B},
        {1, 70, 100, 100, 130, "Off", 0x5B},
        {2, 30, 150, 60, 180, "D", 0x2B},
        {17, 30, 350, 60, 380, "0", 0x2B},
        {18, 70, 350, 100, 380, "\xF1", 0xCB},
        {20, 150, 150, 180, 180, "\xF6", 0xCB},
        {26, 30, 390, 60, 420, "x\x10M", 0x5B},
        {29, 150, 390, 180, 420, "=", 0xCB},
        {30, 30, 430, 100, 468, "GRAPHS", 0x3B},
        {93, 110, 430, 180, 468, "PHYSICS", 0x3B},
        {96, 190, 430, 270, 468, "FORMULAE", 0x3B},
        {31, 200, 150, 260, 180, "Sin", 0xEB},
        {42, 340, 270, 400, 300, "ACot", 0xEB},
        {43, 195, 310, 245, 340, "NOT", 0xCB},
        {50, 360, 350, 410, 380, "~", 0xCB},
        {91, 195, 390, 225, 420, "a", 0x3B},
        {95, 315, 390, 345, 420, "SHR", 0xCB},
        {53, 500, 150, 530, 180, "\xFC\xFBy", 0xCB},
        {55, 580, 150, 628, 180, "x\x1Dy", 0xCB},
        {59, 540, 190, 570, 220, "hyp", 0xEB},
        {60, 580, 190, 628, 220, "Rand", 0xEB},
        {64, 540, 230, 570, 260, "\xE3", 0xCB},
        {67, 460, 270, 490, 300, "10\xFC", 0xCB},
        {70, 580, 270, 628, 300, "DRG\x10", 0xCB},
        {71, 420, 310, 450, 340, "\x10r\xE9", 0xCB},
        {75, 580, 310, 628, 340, "\x10", 0x3B},
        {76, 420, 350, 450, 380, "a\xAC", 0xCB},
        {79, 540, 350, 570, 380, "", 0xCB},
        {85, 580, 390, 628, 420, "CNST", 0x3B},
        {90, 580, 430, 628, 460, "MODE", 0x3B},
    };
    for (const auto& r : rows) {
        const auto& b = KEYPAD[r.code];
        EXPECT_EQ(b.left, r.left) << r.code;
        EXPECT_EQ(b.top, r.top) << r.code;
        EXPECT_EQ(b.right, r.right) << r.code;
        EXPECT_EQ(b.bottom, r.bottom) << r.code;
        EXPECT_EQ(b.label, r.label) << r.code;
        EXPECT_EQ(b.colour, r.colour) << r.code;
    }
}

TEST(CalcKeypadTest, KeyboardMap) {
    const struct {
        uint16_t word;
        int code;
    } keys[] = {
        {0x0E08, calc::KEY_BACKSPACE},
        {0x1C0D, calc::KEY_EQUALS},
        {0x2D00, calc::KEY_OFF},
        {0x3B00, calc::HELP},
        {0x186F, calc::KEY_CA},
        {0x184F, calc::KEY_CA},
        {0x2064, 2},
        {0x1E41, 5},
        {0x0837, 8},
        {0x0B30, 17},
        {0x342E, 19},
        {0x352F, 20},
        {0x092A, 21},
        {0x0C2D, 22},
        {0x0D2B, 23},
        {0x2267, 30},
        {0x0221, 50},
        {0x0625, 51},
        {0x075E, 57},
        {0x1970, 64},
        {0x0A28, 73},
        {0x0B29, 74},
        {0x256B, 85},
        {0x326D, 90},
        {0x1474, 93},
        {0x1372, 96},
        {0x333C, 94},
        {0x343E, 95},
        {0x2D78, calc::NO_MEANING},
        {0x1F73, calc::NO_MEANING},
        {0x4800, calc::NO_MEANING},
        {0x011B, calc::NO_MEANING},
    };
    for (const auto& k : keys)
        EXPECT_EQ(calc::key_code_for_word(k.word), k.code) << std::hex << k.word;
}

}  // namespace
