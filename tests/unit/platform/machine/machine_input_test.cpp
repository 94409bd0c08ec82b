// Keystrokes through the intercept into the BIOS buffer, and the keyboard services.
#include <gtest/gtest.h>

#include <vector>

#include "platform/machine/bios.h"
#include "platform/machine/keys.h"
#include "platform/machine/machine.h"
#include "unit/platform/machine/test_machine.h"

namespace {

using namespace pc;

// The fixture is built anew for each test, so this initializer gives each one an empty buffer, no
// intercept and a new backend, although the machine itself is shared by the whole process.
class KeyboardTest : public ::testing::Test {
  protected:
    Machine& m = testing_support::fresh_machine();
};

TEST_F(KeyboardTest, InterceptSeesThePrefixThenTheScanCodeWithTheShiftState) {
    std::vector<std::pair<uint8_t, uint8_t>> seen;
    // The flags are read inside the callback, while the key is being delivered. Returning false
    // lets the key go on to the buffer. The lambda refers to a local variable, and the next
    // fresh_machine call drops it along with the rest of the keyboard state.
    m.keyboard.intercept = [&](uint8_t scan) {
        seen.push_back({scan, bios_shift_flags()});
        return false;
    };
    post_key(*stroke_from_name("Ctrl+PgDn"));
    post_key(*stroke_from_name("a"));
    // The final 0 shows that the Ctrl of the first key is gone when the second arrives.
    std::vector<std::pair<uint8_t, uint8_t>> expected = {
        {0xE0, SHIFT_CTRL}, {0x51, SHIFT_CTRL}, {0x1E, 0}};
    EXPECT_EQ(seen, expected);
    EXPECT_EQ(bios_read_key(), 0x7600);
    EXPECT_EQ(bios_read_key(), 0x1E61);
}

TEST_F(KeyboardTest, SwallowedKeysNeverReachTheBuffer) {
    // A break hook as the shell has one: Ctrl+C, and Ctrl+Break after the prefix.
    bool prefix = false;
    int breaks = 0;
    m.keyboard.intercept = [&](uint8_t scan) {
        bool ctrl = bios_shift_flags() & SHIFT_CTRL;
        bool is_break = (scan == 0x2E && ctrl) || (scan == 0x46 && ctrl && prefix);
        // Updated after is_break is worked out, since the test for 46h needs to know whether the
        // byte before it was E0h. Set earlier, it would already be false by then.
        prefix = scan == 0xE0 && ctrl;
        breaks += is_break;
        return is_break;
    };
    post_key(*stroke_from_name("Ctrl+C"));
    post_key(*stroke_from_name("Ctrl+Break"));
    post_key(*stroke_from_name("c"));
    EXPECT_EQ(breaks, 2);
    // Fatal, because front() needs an element. The one word left is the plain c, which has scan
    // code 2Eh like Ctrl+C but comes without the Ctrl flag.
    ASSERT_EQ(m.keyboard.buffer.size(), 1u);
    EXPECT_EQ(m.keyboard.buffer.front(), 0x2E63);

    m.keyboard.intercept = [](uint8_t scan) { return scan == 0xE0; };
    post_key(*stroke_from_name("Up"));  // a swallowed prefix stops the key
    EXPECT_EQ(m.keyboard.buffer.size(), 1u);
}

// Both keys have word 0, which stands for no word and must not be stored as if it were a key.
TEST_F(KeyboardTest, KeysWithoutAWordStoreNothing) {
    post_key(*stroke_from_name("Ctrl+Break"));
    post_key(*stroke_from_name("F12"));
    EXPECT_TRUE(m.keyboard.buffer.empty());
}

TEST_F(KeyboardTest, FullBufferDropsTheKeyWithABeep) {
    // Posts a to o, 15 keys, which fill the buffer. The z after them is the one refused, so the
    // last word stays that of o.
    for (int i = 0; i < 15; ++i) post_key(stroke_for_char(uint8_t('a' + i)));
    // Taken after the filling, so that only the refused key can move the clock. QuietBackend
    // advances it in sleep and tone alone.
    uint64_t before = now_ms();
    post_key(stroke_for_char('z'));
    EXPECT_EQ(m.keyboard.buffer.size(), KEY_BUFFER_WORDS);
    EXPECT_EQ(m.keyboard.buffer.back(), stroke_for_char('o').word);
    EXPECT_GT(now_ms(), before);  // the beep took clock time
}

TEST_F(KeyboardTest, PollsOfAnEmptyBufferIdle) {
    // Refers to the counter inside the current backend, so it is good only until the next
    // fresh_machine call.
    int& idles = testing_support::quiet_backend().idles;
    EXPECT_FALSE(bios_key_ready());
    EXPECT_EQ(bios_peek_key(), 0);
    // One idle for the readiness check and one for the peek. With a key waiting, neither call adds
    // another.
    EXPECT_EQ(idles, 2);
    post_key(stroke_for_char('k'));
    EXPECT_TRUE(bios_key_ready());
    EXPECT_EQ(bios_peek_key(), 0x256B);
    EXPECT_EQ(idles, 2);
}

TEST_F(KeyboardTest, ConsoleInputSplitsExtendedKeys) {
    post_key(*stroke_from_name("F1"));
    post_key(*stroke_from_name("x"));
    post_key(*stroke_from_name("Ctrl+2"));
    EXPECT_EQ(bios_peek_key(), 0x3B00);
    // A word with a zero low byte takes two reads: F1 is 3B00h and gives 0, then 3Bh. An ordinary
    // character such as x takes one.
    EXPECT_EQ(dos_getch(), 0);
    EXPECT_EQ(dos_getch(), 0x3B);
    EXPECT_EQ(dos_getch(), 'x');
    EXPECT_EQ(dos_getch(), 0);
    EXPECT_EQ(dos_getch(), 0x03);
}

TEST_F(KeyboardTest, FlushEmptiesTheBufferAndAHalfReadKey) {
    post_key(*stroke_from_name("F2"));
    post_key(*stroke_from_name("b"));
    // Reads the leading 0 of F2 and leaves its scan code pending. The flush has to drop that half
    // as well as the b, or the next read would return 3Ch.
    EXPECT_EQ(dos_getch(), 0);
    dos_flush_keyboard();
    post_key(*stroke_from_name("c"));
    EXPECT_EQ(dos_getch(), 'c');
}

TEST_F(KeyboardTest, EquipmentWordTellsColourFromMonochrome) {
    // Bits 4 and 5 hold the initial video mode: 10b is 80-column colour, 11b is monochrome. The
    // override is set between two calls and shows in the second, so the word is worked out at each
    // call.
    EXPECT_EQ(bios_equipment_word() & 0x30, 0x20);
    m.overrides.mono = true;
    EXPECT_EQ(bios_equipment_word() & 0x30, 0x30);
    EXPECT_EQ(bios_text_columns(), 80);
}

}  // namespace
