/*
 * Checks how SDL key and text events are joined into BIOS keystrokes. A key press supplies the
 * scan code and the text event after it supplies the character, so a typing key waits for its
 * text. Settling at the end of a batch of events decides about a key whose text did not come.
 * Chords and function keys need no text, and a few keys become window commands instead of
 * keystrokes. The shift flags live in the caller and are updated through each key press.
 */
#include "platform/backend/sdl/key_input.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using pc::sdl::KeyInput;
using pc::sdl::WindowCommand;

// Feeds SDL keyboard events as a desktop sends them and collects the keystrokes.
struct Keyboard {
    std::vector<uint16_t> words;
    std::vector<pc::KeyStroke> strokes;
    uint8_t shift_flags = 0;
    // The callback captures this, so a Keyboard has to stay where it was built; a copy would go on
    // writing to the first one's vectors.
    KeyInput input{[this](const pc::KeyStroke& stroke) {
        strokes.push_back(stroke);
        words.push_back(stroke.word);
    }};

    static SDL_KeyboardEvent event(SDL_Scancode scancode, uint16_t modifiers, bool repeat = false) {
        // Everything not set below is zero, including the key symbol, so the results rest on the
        // scan code, the modifiers and the repeat flag.
        SDL_KeyboardEvent e{};
        e.type = SDL_KEYDOWN;
        e.repeat = repeat;
        e.keysym.scancode = scancode;
        e.keysym.mod = modifiers;
        return e;
    }
    WindowCommand down(SDL_Scancode scancode, uint16_t modifiers = 0, bool repeat = false) {
        return input.key_down(event(scancode, modifiers, repeat), shift_flags);
    }
    void text(const char* utf8) { input.text(utf8); }
    // Stands for the moment when the event queue has run empty and no text can follow for the last
    // key.
    void end_of_batch() { input.settle(); }
};

TEST(KeyInputTest, CharacterComesFromTheLayoutScanCodeFromTheKey) {
    Keyboard keyboard;
    keyboard.down(SDL_SCANCODE_Q);  // the A of a French keyboard
    EXPECT_TRUE(keyboard.words.empty()) << "waits for its text";
    keyboard.text("a");
    keyboard.down(SDL_SCANCODE_2);
    keyboard.text("é");
    keyboard.down(SDL_SCANCODE_A, KMOD_LSHIFT);
    keyboard.text("Q");
    keyboard.end_of_batch();
    // Each word pairs the place of the key with what the layout typed: 0x10 is the Q key and 0x61
    // the 'a'. The é has CP437 code 0x82 under the 2 key's scan code 0x03.
    EXPECT_EQ(keyboard.words, (std::vector<uint16_t>{0x1061, 0x0382, 0x1E51}));
}

TEST(KeyInputTest, CtrlAltAndExtendedKeysArePostedAtOnceAndTheirTextDropped) {
    Keyboard keyboard;
    keyboard.down(SDL_SCANCODE_C, KMOD_LCTRL);
    keyboard.down(SDL_SCANCODE_X, KMOD_LALT);
    keyboard.text("x");  // some desktops send text for Alt+X too
    keyboard.down(SDL_SCANCODE_F1);
    keyboard.down(SDL_SCANCODE_PAGEUP, KMOD_RCTRL);
    keyboard.down(SDL_SCANCODE_PAGEDOWN, KMOD_LCTRL);
    keyboard.down(SDL_SCANCODE_BACKSPACE);
    keyboard.down(SDL_SCANCODE_RETURN);
    keyboard.down(SDL_SCANCODE_ESCAPE);
    keyboard.end_of_batch();
    // The list has no 0x2D78, which the stray "x" would have added after Alt+X.
    EXPECT_EQ(keyboard.words, (std::vector<uint16_t>{0x2E03, 0x2D00, 0x3B00, 0x8400, 0x7600, 0x0E08,
                                                     0x1C0D, 0x011B}));
    EXPECT_EQ(keyboard.strokes[0].scan, 0x2E);
    EXPECT_TRUE(keyboard.strokes[0].shift_flags & pc::SHIFT_CTRL);
    EXPECT_TRUE(keyboard.strokes[4].e0_prefix);
}

TEST(KeyInputTest, DeadKeyGivesNothingUntilItsCharacter) {
    Keyboard keyboard;
    keyboard.down(SDL_SCANCODE_LEFTBRACKET);  // a dead circumflex: no text
    // The batch ends without text, so the waiting key is discarded. Otherwise the next text would
    // be joined to the bracket's scan code instead of that of E.
    keyboard.end_of_batch();
    keyboard.down(SDL_SCANCODE_E);
    keyboard.text("ê");
    keyboard.end_of_batch();
    EXPECT_EQ(keyboard.words, (std::vector<uint16_t>{0x1288}));
}

TEST(KeyInputTest, RightAltIsAltGrWhenTheLayoutTypesWithIt) {
    Keyboard keyboard;
    // On the press alone, right Alt could be either key, so the decision waits. The text "@" makes
    // it a typed character with the scan code of Q, and no text by the end of the batch makes the
    // second chord a plain Alt+X.
    keyboard.down(SDL_SCANCODE_Q, KMOD_RALT);  // AltGr+Q is @ on a German keyboard
    keyboard.text("@");
    keyboard.down(SDL_SCANCODE_X, KMOD_RALT);  // a US keyboard: right Alt is Alt
    keyboard.end_of_batch();
    EXPECT_EQ(keyboard.words, (std::vector<uint16_t>{0x1040, 0x2D00}));
}

TEST(KeyInputTest, AltWithShiftKeepsTheShiftStateForTheProgram) {
    Keyboard keyboard;
    keyboard.down(SDL_SCANCODE_S, KMOD_LALT | KMOD_LSHIFT);
    EXPECT_EQ(keyboard.shift_flags, pc::SHIFT_ALT | pc::SHIFT_LEFT);
    keyboard.text("S");  // dropped: the chord has no character
    keyboard.down(SDL_SCANCODE_1, KMOD_LALT);
    keyboard.down(SDL_SCANCODE_MINUS, KMOD_LALT);
    keyboard.end_of_batch();
    EXPECT_EQ(keyboard.words, (std::vector<uint16_t>{0x1F00, 0x7800, 0x8200}));
    // A stroke keeps the flags from the moment of its press, although the shared flags have since
    // lost Shift. The word 0x1F00 is the same with and without Shift, so a program can tell the
    // two apart by these flags alone.
    EXPECT_EQ(keyboard.strokes[0].shift_flags, pc::SHIFT_ALT | pc::SHIFT_LEFT);
    EXPECT_EQ(keyboard.shift_flags, pc::SHIFT_ALT);
}

TEST(KeyInputTest, CtrlBreakFromPauseOrScrollLock) {
    Keyboard keyboard;
    keyboard.down(SDL_SCANCODE_PAUSE, KMOD_LCTRL);
    keyboard.down(SDL_SCANCODE_SCROLLLOCK, KMOD_RCTRL);
    keyboard.down(SDL_SCANCODE_PAUSE);  // Pause alone holds the program on a PC: not a key
    // The count also proves that Pause without Ctrl added nothing. Both Break keys must give the
    // same stroke: word 0, scan code 0x46 and the E0 prefix.
    ASSERT_EQ(keyboard.strokes.size(), 2u);
    for (const pc::KeyStroke& stroke : keyboard.strokes) {
        EXPECT_EQ(stroke.word, 0);
        EXPECT_EQ(stroke.scan, 0x46);
        EXPECT_TRUE(stroke.e0_prefix);
        EXPECT_TRUE(stroke.shift_flags & pc::SHIFT_CTRL);
    }
}

TEST(KeyInputTest, WindowKeysNeverReachThePrograms) {
    Keyboard keyboard;
    EXPECT_EQ(keyboard.down(SDL_SCANCODE_F12), WindowCommand::screenshot);
    // A held F12 must not take one picture after another, yet its repeats are still kept from the
    // program.
    EXPECT_EQ(keyboard.down(SDL_SCANCODE_F12, 0, true), WindowCommand::none);
    EXPECT_EQ(keyboard.down(SDL_SCANCODE_RETURN, KMOD_LALT), WindowCommand::toggle_full_screen);
    keyboard.end_of_batch();
    EXPECT_TRUE(keyboard.words.empty());
}

TEST(KeyInputTest, ShiftFlagsFollowTheEventsAndInsertToggles) {
    Keyboard keyboard;
    keyboard.down(SDL_SCANCODE_LSHIFT, KMOD_LSHIFT);
    EXPECT_EQ(keyboard.shift_flags, pc::SHIFT_LEFT);
    keyboard.down(SDL_SCANCODE_INSERT, KMOD_LSHIFT | KMOD_NUM);
    // The lock and shift bits come from the event's modifiers, while the Insert bit is a state the
    // input toggles itself and carries from one event to the next.
    EXPECT_EQ(keyboard.shift_flags, pc::SHIFT_LEFT | pc::SHIFT_NUM_LOCK | pc::SHIFT_INSERT);
    keyboard.down(SDL_SCANCODE_INSERT, 0, true);  // held: no second toggle
    // This event has no modifiers, so Shift and Num Lock disappear and the Insert bit alone
    // remains. The repeat still posts a keystroke, the second of the three below.
    EXPECT_EQ(keyboard.shift_flags, pc::SHIFT_INSERT);
    keyboard.down(SDL_SCANCODE_INSERT);
    EXPECT_EQ(keyboard.shift_flags, 0);
    // Shift itself puts no word in the buffer; Ins does, each time.
    EXPECT_EQ(keyboard.words, (std::vector<uint16_t>{0x5200, 0x5200, 0x5200}));
}

TEST(KeyInputTest, TextWithoutAKeyIsTypedAlone) {
    Keyboard keyboard;
    keyboard.text("π");                          // from an input method
    // With no table row for the key, the scan code comes from the character: 0x33 is the comma
    // key, which types < with Shift on a US keyboard. The π had no key press at all and so gets
    // scan code 0. Neither needs the end of a batch, because the text itself completes the stroke.
    keyboard.down(SDL_SCANCODE_NONUSBACKSLASH);  // the 102nd key: the table has no row for it
    keyboard.text("<");
    EXPECT_EQ(keyboard.words, (std::vector<uint16_t>{0x00E3, 0x333C}));
}

}  // namespace
