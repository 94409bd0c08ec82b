/*
 * Looks keys up by script name, by character and by scan code, and compares the results with the
 * 16-bit words the BIOS keyboard service returns. A name lookup can come back empty and a scan
 * code lookup can return null, while a character gives a stroke in each case tried here.
 * stroke_for combines a key's definition with the shift flags to choose its word. The tests share
 * no state and can run in any order.
 */
#include "platform/machine/keys.h"

#include <gtest/gtest.h>

namespace {

using namespace pc;

// One row of the name table. For a plain key the word holds the scan code in its high byte and the
// character in its low byte: "a" is scan 1Eh and character 61h, so 1E61h. A word of 0 marks a key
// that exists but has no BIOS word.
struct NamedKey {
    const char* name;
    uint16_t word;
    uint8_t scan;
    bool e0;
    uint8_t flags;
};

TEST(KeysTest, ScriptNamesGiveTheBiosKeyWords) {
    // The word's high byte need not equal the scan code, so both are listed: Shift+F6 is scan 40h
    // with word 5900h, and Ctrl+PgDn is scan 51h with word 7600h. "A" and "#" bring their own
    // SHIFT_LEFT, but behind Alt+ the case of a letter adds no shift.
    const NamedKey cases[] = {
        {"a", 0x1E61, 0x1E, false, 0},
        {"A", 0x1E41, 0x1E, false, SHIFT_LEFT},
        {"7", 0x0837, 0x08, false, 0},
        {"+", 0x0D2B, 0x0D, false, SHIFT_LEFT},
        {"space", 0x3920, 0x39, false, 0},
        {"Enter", 0x1C0D, 0x1C, false, 0},
        {"Esc", 0x011B, 0x01, false, 0},
        {"Backspace", 0x0E08, 0x0E, false, 0},
        {"Tab", 0x0F09, 0x0F, false, 0},
        {"Shift+Tab", 0x0F00, 0x0F, false, SHIFT_LEFT},
        {"F1", 0x3B00, 0x3B, false, 0},
        {"Shift+F6", 0x5900, 0x40, false, SHIFT_LEFT},
        {"Ctrl+F1", 0x5E00, 0x3B, false, SHIFT_CTRL},
        {"Alt+F10", 0x7100, 0x44, false, SHIFT_ALT},
        {"F11", 0, 0x57, false, 0},
        {"Alt+X", 0x2D00, 0x2D, false, SHIFT_ALT},
        {"Alt+x", 0x2D00, 0x2D, false, SHIFT_ALT},
        {"Ctrl+C", 0x2E03, 0x2E, false, SHIFT_CTRL},
        {"Ctrl+Enter", 0x1C0A, 0x1C, false, SHIFT_CTRL},
        {"Alt+1", 0x7800, 0x02, false, SHIFT_ALT},
        {"PgDn", 0x5100, 0x51, true, 0},
        {"PgUp", 0x4900, 0x49, true, 0},
        {"Ctrl+PgDn", 0x7600, 0x51, true, SHIFT_CTRL},
        {"Ctrl+PgUp", 0x8400, 0x49, true, SHIFT_CTRL},
        {"Alt+PgDn", 0, 0x51, true, SHIFT_ALT},
        {"Ctrl+Break", 0, 0x46, true, SHIFT_CTRL},
        {"Up", 0x4800, 0x48, true, 0},
        {"Ctrl+Left", 0x7300, 0x4B, true, SHIFT_CTRL},
        {"Home", 0x4700, 0x47, true, 0},
        {"End", 0x4F00, 0x4F, true, 0},
        {"Ins", 0x5200, 0x52, true, 0},
        {"Ctrl+Ins", 0x9200, 0x52, true, SHIFT_CTRL},  // the calculator's copy
        {"Del", 0x5300, 0x53, true, 0},
        {"Shift+Del", 0x5300, 0x53, true, SHIFT_LEFT},
        {"Ctrl+Alt+Del", 0, 0x53, true, SHIFT_CTRL | SHIFT_ALT},
        {"#", 0x0423, 0x04, false, SHIFT_LEFT},
    };
    for (const NamedKey& c : cases) {
        auto stroke = stroke_from_name(c.name);
        // Fatal, because the lines below dereference the result. The name in the message tells
        // which row failed.
        ASSERT_TRUE(stroke) << c.name;
        EXPECT_EQ(stroke->word, c.word) << c.name;
        EXPECT_EQ(stroke->scan, c.scan) << c.name;
        EXPECT_EQ(stroke->e0_prefix, c.e0) << c.name;
        EXPECT_EQ(stroke->shift_flags, c.flags) << c.name;
    }
}

TEST(KeysTest, UnknownNamesGiveNothing) {
    // A modifier needs a known key behind it, and text longer than one character must be a key
    // name. A wrong part anywhere empties the whole result instead of leaving a partial stroke.
    for (const char* name : {"", "Foo", "Ctrl+", "Ctrl+Foo", "F13", "ab", "Meta+A"}) {
        EXPECT_FALSE(stroke_from_name(name)) << name;
    }
}

// Control codes with a key of their own use that key unshifted: 0Dh is Enter, not Ctrl+M. 03h has
// none and becomes Ctrl+C. E3h and FDh are on no key, so they get scan code 0 and the bare
// character as their word.
TEST(KeysTest, CharactersAreTypedWithTheKeysThatMakeThem) {
    const struct {
        uint8_t character;
        uint16_t word;
        uint8_t flags;
    } cases[] = {
        {'z', 0x2C7A, 0},          {'Z', 0x2C5A, SHIFT_LEFT},  {'!', 0x0221, SHIFT_LEFT},
        {'*', 0x092A, SHIFT_LEFT}, {'~', 0x297E, SHIFT_LEFT},  {' ', 0x3920, 0},
        {'\r', 0x1C0D, 0},         {'\b', 0x0E08, 0},          {'\t', 0x0F09, 0},
        {0x1B, 0x011B, 0},         {0x03, 0x2E03, SHIFT_CTRL}, {0xE3, 0x00E3, 0},
        {0xFD, 0x00FD, 0},
    };
    for (const auto& c : cases) {
        KeyStroke stroke = stroke_for_char(c.character);
        EXPECT_EQ(stroke.word, c.word) << int(c.character);
        EXPECT_EQ(stroke.shift_flags, c.flags) << int(c.character);
        // This holds for the characters listed here, since none of them needs a word with a
        // foreign high byte as Shift+F6 does.
        EXPECT_EQ(stroke.scan, c.word >> 8) << int(c.character);
    }
}

TEST(KeysTest, LockKeysSwapLettersAndTheKeypad) {
    const KeyDef& a = *key_by_scan(0x1E, false);
    EXPECT_EQ(stroke_for(a, SHIFT_CAPS_LOCK).word, 0x1E41);
    // Shift and Caps Lock cancel each other, which gives the small letter again.
    EXPECT_EQ(stroke_for(a, SHIFT_CAPS_LOCK | SHIFT_RIGHT).word, 0x1E61);
    const KeyDef& pad3 = *key_by_scan(0x51, false);
    EXPECT_EQ(stroke_for(pad3, 0).word, 0x5100);
    // Num Lock changes only the low byte: 5100h becomes 5133h, the digit 3 with the same scan code
    // 51h.
    EXPECT_EQ(stroke_for(pad3, SHIFT_NUM_LOCK).word, 0x5133);
    EXPECT_EQ(stroke_for(pad3, SHIFT_NUM_LOCK | SHIFT_LEFT).word, 0x5100);
    // The same scan code with the E0 prefix is a separate key, and Num Lock has no effect on it.
    const KeyDef& grey_page_down = *key_by_scan(0x51, true);
    EXPECT_EQ(stroke_for(grey_page_down, SHIFT_NUM_LOCK).word, 0x5100);
    const KeyDef& one = *key_by_scan(0x02, false);
    // Caps Lock acts on letters only, so the digit row still gives 31h and not the exclamation
    // mark.
    EXPECT_EQ(stroke_for(one, SHIFT_CAPS_LOCK).word, 0x0231);
}

TEST(KeysTest, PlainKeyWordsCarryTheirOwnScanCode) {
    int keys = 0;
    for (bool e0 : {false, true}) {
        // Codes stop below 80h because bit 7 of a scan code byte marks the release of a key. Each
        // code is tried with and without the prefix, as the pair identifies the key.
        for (int scan = 0; scan < 0x80; ++scan) {
            const KeyDef* key = key_by_scan(uint8_t(scan), e0);
            if (!key) continue;
            ++keys;
            EXPECT_TRUE(key->normal == 0 || key->normal >> 8 == scan) << key->name;
        }
    }
    EXPECT_EQ(keys, 101);  // the enhanced keyboard, Pause counted as Break
    EXPECT_EQ(key_by_scan(0x51, true)->name, "PgDn");
    EXPECT_EQ(key_by_scan(0x7F, false), nullptr);
}

}  // namespace
