// The keypad table and the keyboard's map onto it.
#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <string>

#include "calc/keypad.h"

namespace {

using calc::Key;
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
        Key key;
        int left, top, right, bottom;
        std::string label;
        uint8_t colour;
    } rows[] = {
        {Key::ca, 30, 100, 60, 130, "CA", 0x5B},
        {Key::off, 70, 100, 100, 130, "Off", 0x5B},
        {Key::hex_d, 30, 150, 60, 180, "D", 0x2B},
        {Key::digit_0, 30, 350, 60, 380, "0", 0x2B},
        {Key::change_sign, 70, 350, 100, 380, "\xF1", 0xCB},
        {Key::divide, 150, 150, 180, 180, "\xF6", 0xCB},
        {Key::memory_store, 30, 390, 60, 420, "x\x10M", 0x5B},
        {Key::equals, 150, 390, 180, 420, "=", 0xCB},
        {Key::graphs, 30, 430, 100, 468, "GRAPHS", 0x3B},
        {Key::physics, 110, 430, 180, 468, "PHYSICS", 0x3B},
        {Key::formulae, 190, 430, 270, 468, "FORMULAE", 0x3B},
        {Key::sin, 200, 150, 260, 180, "Sin", 0xEB},
        {Key::acot, 340, 270, 400, 300, "ACot", 0xEB},
        {Key::logic_not, 195, 310, 245, 340, "NOT", 0xCB},
        {Key::complement, 360, 350, 410, 380, "~", 0xCB},
        {Key::register_a, 195, 390, 225, 420, "a", 0x3B},
        {Key::shr, 315, 390, 345, 420, "SHR", 0xCB},
        {Key::root, 500, 150, 530, 180, "\xFC\xFBy", 0xCB},
        {Key::exchange, 580, 150, 628, 180, "x\x1Dy", 0xCB},
        {Key::hyp, 540, 190, 570, 220, "hyp", 0xEB},
        {Key::random, 580, 190, 628, 220, "Rand", 0xEB},
        {Key::pi, 540, 230, 570, 260, "\xE3", 0xCB},
        {Key::ten_power, 460, 270, 490, 300, "10\xFC", 0xCB},
        {Key::drg_convert, 580, 270, 628, 300, "DRG\x10", 0xCB},
        {Key::to_polar, 420, 310, 450, 340, "\x10r\xE9", 0xCB},
        {Key::backspace, 580, 310, 628, 340, "\x10", 0x3B},
        {Key::fraction, 420, 350, 450, 380, "a\xAC", 0xCB},
        {Key::blank_79, 540, 350, 570, 380, "", 0xCB},
        {Key::constants, 580, 390, 628, 420, "CNST", 0x3B},
        {Key::mode, 580, 430, 628, 460, "MODE", 0x3B},
    };
    for (const auto& r : rows) {
        const auto& b = calc::keypad_button(r.key);
        EXPECT_EQ(b.left, r.left) << b.label;
        EXPECT_EQ(b.top, r.top) << b.label;
        EXPECT_EQ(b.right, r.right) << b.label;
        EXPECT_EQ(b.bottom, r.bottom) << b.label;
        EXPECT_EQ(b.label, r.label) << b.label;
        EXPECT_EQ(b.colour, r.colour) << b.label;
    }
}

TEST(CalcKeypadTest, EachRowIsTheKeyOfItsPlace) {
    for (int index = 0; index < calc::KEY_COUNT; ++index)
        EXPECT_EQ(calc::key_index(KEYPAD[index].key), index);
}

TEST(CalcKeypadTest, TypedCharactersAndTheirKeys) {
    const struct {
        char character;
        Key key;
    } cases[] = {
        {'o', Key::ca},
        {'O', Key::ca},
        {'d', Key::hex_d},
        {'A', Key::hex_a},
        {'7', Key::digit_7},
        {'0', Key::digit_0},
        {'.', Key::point},
        {'/', Key::divide},
        {'*', Key::multiply},
        {'-', Key::subtract},
        {'+', Key::add},
        {'g', Key::graphs},
        {'!', Key::complement},
        {'%', Key::percent},
        {'^', Key::power},
        {'p', Key::pi},
        {'(', Key::open_parenthesis},
        {')', Key::close_parenthesis},
        {'k', Key::constants},
        {'m', Key::mode},
        {'t', Key::physics},
        {'<', Key::shl},
        {'>', Key::shr},
        {'r', Key::formulae},
        {'x', Key::no_meaning},
        {'s', Key::no_meaning},
        {'=', Key::no_meaning},
        {'\0', Key::no_meaning},
    };
    for (const auto& c : cases)
        EXPECT_EQ(calc::key_for_character(c.character), c.key) << c.character;
}

TEST(CalcKeypadTest, KeysWithoutAnActionAreTheScreensOffAndTheBlanks) {
    const Key without[] = {Key::off,      Key::graphs,    Key::integer_part, Key::blank_79,
                           Key::blank_80, Key::blank_81,  Key::blank_82,     Key::blank_83,
                           Key::blank_84, Key::constants, Key::mode,         Key::physics,
                           Key::formulae};
    for (const calc::KeypadButton& button : KEYPAD) {
        const bool listed =
            std::find(std::begin(without), std::end(without), button.key) != std::end(without);
        EXPECT_EQ(button.action == nullptr, listed) << button.label;
    }
}

}  // namespace
