/*
 * Pins how SDL keyboard input becomes what a PC BIOS reports. A physical key gives a Set 1 scan
 * code with an E0 mark, SDL's modifier mask gives BIOS shift flags, and key, flags and layout
 * character together give a stroke. The scan code follows the key's position and the character
 * follows the layout, so the two are varied independently. The stroke tests fetch their key
 * definitions by scan code through key().
 */
#include "platform/backend/sdl/keymap.h"

#include <SDL2/SDL_keyboard.h>
#include <gtest/gtest.h>

namespace {

using pc::sdl::Set1Key;

// The E0 mark separates keys that share a scan code: PageDown and keypad 3 both give 0x51, Enter
// and keypad Enter both give 0x1C, and the mark is set for PageDown and keypad Enter.
TEST(KeymapTest, PhysicalKeysGiveSet1ScanCodes) {
    struct Case {
        SDL_Scancode scancode;
        Set1Key key;
    } cases[] = {
        {SDL_SCANCODE_ESCAPE, {0x01, false}},     {SDL_SCANCODE_A, {0x1E, false}},
        {SDL_SCANCODE_Q, {0x10, false}},          {SDL_SCANCODE_Z, {0x2C, false}},
        {SDL_SCANCODE_C, {0x2E, false}},          {SDL_SCANCODE_X, {0x2D, false}},
        {SDL_SCANCODE_0, {0x0B, false}},          {SDL_SCANCODE_RETURN, {0x1C, false}},
        {SDL_SCANCODE_BACKSPACE, {0x0E, false}},  {SDL_SCANCODE_F1, {0x3B, false}},
        {SDL_SCANCODE_F10, {0x44, false}},        {SDL_SCANCODE_F11, {0x57, false}},
        {SDL_SCANCODE_F12, {0x58, false}},        {SDL_SCANCODE_KP_3, {0x51, false}},
        {SDL_SCANCODE_PAGEDOWN, {0x51, true}},    {SDL_SCANCODE_PAGEUP, {0x49, true}},
        {SDL_SCANCODE_UP, {0x48, true}},          {SDL_SCANCODE_KP_8, {0x48, false}},
        {SDL_SCANCODE_KP_ENTER, {0x1C, true}},    {SDL_SCANCODE_KP_DIVIDE, {0x35, true}},
        {SDL_SCANCODE_RCTRL, {0x1D, true}},       {SDL_SCANCODE_RALT, {0x38, true}},
        {SDL_SCANCODE_SCROLLLOCK, {0x46, false}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(pc::sdl::set1_of_sdl(c.scancode), c.key) << SDL_GetScancodeName(c.scancode);
    }
    // An empty result means the key has no Set 1 code, so it has to be tested before scan or e0 is
    // read.
    EXPECT_FALSE(pc::sdl::set1_of_sdl(SDL_SCANCODE_PAUSE));
    EXPECT_FALSE(pc::sdl::set1_of_sdl(SDL_SCANCODE_UNKNOWN));
    EXPECT_FALSE(pc::sdl::set1_of_sdl(SDL_SCANCODE_F13));
    EXPECT_FALSE(pc::sdl::set1_of_sdl(SDL_SCANCODE_LGUI));  // the 101-key keyboard has none
}

TEST(KeymapTest, EverySet1KeyOfTheTableIsAKeyTheBiosKnows) {
    // Walks the whole SDL scancode range, so an entry added to the mapping is checked against the
    // BIOS key table without a new case here.
    for (int scancode = 0; scancode < SDL_NUM_SCANCODES; ++scancode) {
        auto key = pc::sdl::set1_of_sdl(SDL_Scancode(scancode));
        if (key) {
            EXPECT_NE(pc::key_by_scan(key->scan, key->e0), nullptr)
                << SDL_GetScancodeName(SDL_Scancode(scancode));
        }
    }
}

// Dereferences the lookup unchecked: the scan and E0 pair passed in must exist in the key table.
const pc::KeyDef& key(uint8_t scan, bool e0 = false) {
    return *pc::key_by_scan(scan, e0);
}

TEST(KeymapTest, ScanCodeFollowsTheKeyAndCharacterTheLayout) {
    struct Case {
        const char* name;
        uint8_t scan;
        bool e0;
        uint8_t flags;
        std::optional<uint8_t> layout;
        uint16_t word;
    } cases[] = {
        {"US a", 0x1E, false, 0, 'a', 0x1E61},
        {"French a on the Q key", 0x10, false, 0, 'a', 0x1061},
        {"French A with Shift", 0x10, false, pc::SHIFT_LEFT, 'A', 0x1041},
        {"e-acute on the 2 key", 0x03, false, 0, 0x82, 0x0382},
        {"Ctrl+C keeps the BIOS word", 0x2E, false, pc::SHIFT_CTRL, 'c', 0x2E03},
        {"Alt+X has no character", 0x2D, false, pc::SHIFT_ALT, 'x', 0x2D00},
        {"F1", 0x3B, false, 0, std::nullopt, 0x3B00},
        {"Ctrl+PgUp", 0x49, true, pc::SHIFT_CTRL, std::nullopt, 0x8400},
        {"Ctrl+PgDn", 0x51, true, pc::SHIFT_CTRL, std::nullopt, 0x7600},
        {"Backspace", 0x0E, false, 0, std::nullopt, 0x0E08},
        {"Enter", 0x1C, false, 0, std::nullopt, 0x1C0D},
        {"Esc", 0x01, false, 0, std::nullopt, 0x011B},
        {"keypad 5 with Num Lock", 0x4C, false, pc::SHIFT_NUM_LOCK, '5', 0x4C35},
        {"a control character is no layout character", 0x1E, false, 0, 0x01, 0x1E61},
    };
    for (const auto& c : cases) {
        // For a plain character the word is scan << 8 | character: scan 0x10 with 'a' (0x61) gives
        // 0x1061. Ctrl+C keeps the scan code but carries 0x03, and Alt+X carries 0.
        pc::KeyStroke stroke = pc::sdl::window_stroke(key(c.scan, c.e0), c.flags, c.layout);
        EXPECT_EQ(stroke.word, c.word) << c.name;
        // Checked apart from the word, whose high byte can differ: Ctrl+PgUp has word 0x8400 but
        // scan 0x49.
        EXPECT_EQ(stroke.scan, c.scan) << c.name;
        EXPECT_EQ(stroke.e0_prefix, c.e0) << c.name;
    }
}

TEST(KeymapTest, OnlyPlainCharacterKeysWaitForTheLayoutsText) {
    EXPECT_TRUE(pc::sdl::types_character(key(0x1E), 0));
    EXPECT_TRUE(pc::sdl::types_character(key(0x39), 0));  // space
    // The same key that waits for text when plain must not wait with Ctrl or Alt, since its word
    // then does not come from the layout's character.
    EXPECT_FALSE(pc::sdl::types_character(key(0x1E), pc::SHIFT_CTRL));
    EXPECT_FALSE(pc::sdl::types_character(key(0x1E), pc::SHIFT_ALT));
    EXPECT_FALSE(pc::sdl::types_character(key(0x1C), 0));  // Enter
    EXPECT_FALSE(pc::sdl::types_character(key(0x0E), 0));  // Backspace
    EXPECT_FALSE(pc::sdl::types_character(key(0x3B), 0));  // F1
    EXPECT_FALSE(pc::sdl::types_character(key(0x4C), 0));  // keypad 5 without Num Lock
}

TEST(KeymapTest, CtrlBreakIsE046WithCtrlAndNoWord) {
    // Passes no flags, so the Ctrl flag expected below must be added by ctrl_break itself.
    pc::KeyStroke stroke = pc::sdl::ctrl_break(0);
    EXPECT_EQ(stroke.word, 0);
    EXPECT_EQ(stroke.scan, 0x46);
    EXPECT_TRUE(stroke.e0_prefix);
    EXPECT_TRUE(stroke.shift_flags & pc::SHIFT_CTRL);
}

TEST(KeymapTest, ModifierStateBecomesBiosShiftFlags) {
    EXPECT_EQ(pc::sdl::shift_flags_of(KMOD_LSHIFT, false), pc::SHIFT_LEFT);
    EXPECT_EQ(pc::sdl::shift_flags_of(KMOD_RSHIFT | KMOD_RCTRL, false),
              pc::SHIFT_RIGHT | pc::SHIFT_CTRL);
    // The Insert state is no part of SDL's modifier mask; it comes in through the second argument.
    EXPECT_EQ(pc::sdl::shift_flags_of(KMOD_LALT | KMOD_CAPS | KMOD_NUM, true),
              pc::SHIFT_ALT | pc::SHIFT_CAPS_LOCK | pc::SHIFT_NUM_LOCK | pc::SHIFT_INSERT);
    EXPECT_EQ(pc::sdl::shift_flags_of(KMOD_SCROLL, false), pc::SHIFT_SCROLL_LOCK);
}

}  // namespace
