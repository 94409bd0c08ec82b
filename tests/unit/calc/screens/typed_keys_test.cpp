// The keyboard's map onto the keypad.
#include "calc/screens/typed_keys.h"

#include <gtest/gtest.h>

namespace {

using calc::Key;

// Checks that calc::key_for_word turns a keyboard word into the right calculator key, by looking
// up a table of words one at a time.
TEST(CalcKeypadTest, KeyboardMap) {
    const struct {
        // Both bytes count: 0x2D00 is off while 0x2D78 has no meaning. Still, 0x186F and 0x184F
        // both give ca, and 0x1C0D and 0xE00D both give equals.
        uint16_t word;
        Key key;
    } keys[] = {
        {0x0E08, Key::backspace},
        {0x1C0D, Key::equals},
        {0xE00D, Key::equals},
        {0x2D00, Key::off},
        {0x3B00, Key::help},
        {0x186F, Key::ca},
        {0x184F, Key::ca},
        {0x2064, Key::hex_d},
        {0x1E41, Key::hex_a},
        {0x0837, Key::digit_7},
        {0x0B30, Key::digit_0},
        {0x342E, Key::point},
        {0x352F, Key::divide},
        {0x092A, Key::multiply},
        {0x0C2D, Key::subtract},
        {0x0D2B, Key::add},
        {0x2267, Key::graphs},
        {0x0221, Key::complement},
        {0x0625, Key::percent},
        {0x075E, Key::power},
        {0x1970, Key::pi},
        {0x0A28, Key::open_parenthesis},
        {0x0B29, Key::close_parenthesis},
        {0x256B, Key::constants},
        {0x326D, Key::mode},
        {0x1474, Key::physics},
        {0x1372, Key::formulae},
        {0x333C, Key::shl},
        {0x343E, Key::shr},
        {0x2D78, Key::no_meaning},
        {0x1F73, Key::no_meaning},
        {0x4800, Key::no_meaning},
        {0x011B, Key::no_meaning},
    };
    // EXPECT_EQ goes on after a mismatch, so one run lists every wrong word, in hex as the table
    // writes them.
    for (const auto& k : keys) EXPECT_EQ(calc::key_for_word(k.word), k.key) << std::hex << k.word;
}

}  // namespace
