// The keyboard reaches every keypad key that does something: through the typed
// keys of the map or through an Alt chord, never two keys through one keystroke.
#include "calc/key_chords.h"

#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <utility>

#include "calc/keypad.h"
#include "calc/screens/typed_keys.h"
#include "platform/machine/keys.h"

namespace {

using calc::Key;

bool does_nothing(Key key) {
    return key == Key::integer_part || (calc::key_index(key) >= calc::key_index(Key::blank_79) &&
                                        calc::key_index(key) <= calc::key_index(Key::blank_84));
}

// What the keypad makes of a keystroke, as the calculator reads it.
Key key_of(const pc::KeyStroke& stroke) {
    const bool shift = stroke.shift_flags & (pc::SHIFT_LEFT | pc::SHIFT_RIGHT);
    const Key chord = calc::key_for_chord_word(stroke.word, shift);
    return chord != Key::no_meaning ? chord : calc::key_for_word(stroke.word);
}

// Every keystroke of the keyboard, plain and with Shift, Ctrl, Alt and Alt+Shift,
// with the keypad key it reaches.
std::map<Key, std::set<std::pair<uint16_t, bool>>> keystrokes_by_key() {
    const uint8_t states[] = {0,
                              pc::SHIFT_LEFT,
                              pc::SHIFT_RIGHT,
                              pc::SHIFT_CTRL,
                              pc::SHIFT_ALT,
                              pc::SHIFT_ALT | pc::SHIFT_LEFT};
    std::map<Key, std::set<std::pair<uint16_t, bool>>> reached;
    for (int scan = 0; scan < 0x80; ++scan) {
        for (bool e0 : {false, true}) {
            const pc::KeyDef* def = pc::key_by_scan(uint8_t(scan), e0);
            if (!def) continue;
            for (uint8_t flags : states) {
                const pc::KeyStroke stroke = pc::stroke_for(*def, flags);
                if (stroke.word == 0) continue;
                const Key key = key_of(stroke);
                const bool shift = flags & (pc::SHIFT_LEFT | pc::SHIFT_RIGHT);
                if (calc::is_keypad_key(key)) reached[key].insert({stroke.word, shift});
            }
        }
    }
    return reached;
}

bool has_map_key(Key key) {
    return calc::keypad_button(key).letter != 0 || key == Key::off || key == Key::equals ||
           key == Key::backspace;
}

TEST(KeyChordsTest, EveryKeyThatActsIsReachedAndTheBlanksAreNot) {
    const auto reached = keystrokes_by_key();
    for (const calc::KeypadButton& button : calc::KEYPAD) {
        const bool any = reached.contains(button.key);
        EXPECT_EQ(any, !does_nothing(button.key)) << calc::key_index(button.key);
    }
}

TEST(KeyChordsTest, EachKeyHasOneChordOrItsMapKey) {
    std::map<Key, int> chords;
    for (const calc::KeyChord& chord : calc::KEY_CHORDS) ++chords[chord.key];
    for (const calc::KeypadButton& button : calc::KEYPAD) {
        if (does_nothing(button.key)) {
            EXPECT_FALSE(chords.contains(button.key)) << calc::key_index(button.key);
            continue;
        }
        // xⁿ keeps Alt+P beside its ^.
        const int wanted = has_map_key(button.key) && button.key != Key::power ? 0 : 1;
        EXPECT_EQ(chords[button.key], wanted) << calc::key_index(button.key);
    }
}

TEST(KeyChordsTest, ChordsAreAltKeysOfTheirOwn) {
    // The keys the calculator and the window keep: Alt+X leaves; full screen, screenshot,
    // copy and paste.
    std::set<std::pair<uint16_t, bool>> kept;
    for (const char* name : {"Alt+X", "Alt+Shift+X", "Alt+Enter", "F12", "Ctrl+Ins", "Shift+Ins",
                             "Ctrl+V", "Alt+PgDn", "Ctrl+C"}) {
        const pc::KeyStroke stroke = *pc::stroke_from_name(name);
        kept.insert({stroke.word, bool(stroke.shift_flags & pc::SHIFT_LEFT)});
    }
    std::set<std::pair<char, bool>> seen;
    for (const calc::KeyChord& chord : calc::KEY_CHORDS) {
        const std::string name = calc::chord_name(chord);
        EXPECT_TRUE(seen.insert({chord.key_top, chord.shift}).second) << name << " twice";
        const auto stroke = pc::stroke_from_name(name);
        ASSERT_TRUE(stroke) << name;
        EXPECT_NE(stroke->word, 0) << name << " gives no key word";
        EXPECT_EQ(stroke->word & 0xFF, 0) << name << " types a character";
        EXPECT_FALSE(kept.contains({stroke->word, chord.shift})) << name;
        EXPECT_EQ(calc::key_for_word(stroke->word), Key::no_meaning) << name << " is a map key";
        EXPECT_EQ(key_of(*stroke), chord.key) << name;
    }
}

TEST(KeyChordsTest, ShiftChoosesBetweenTheTwoKeysOfAnAltWord) {
    const struct {
        uint16_t word;
        bool shift;
        Key key;
    } cases[] = {
        {0x1F00, false, Key::sin},
        {0x1F00, true, Key::asin},
        {0x2E00, false, Key::cos},
        {0x3200, true, Key::memory_store},
        {0x7800, false, Key::logic_not},
        {0x7D00, false, Key::hex},
        {0x8200, false, Key::change_sign},
        {0x8300, false, Key::memory_add},
        // Alt+Shift with a digit, "-" or "=" is no chord.
        {0x7800, true, Key::no_meaning},
        {0x8200, true, Key::no_meaning},
        // Alt+X is the map's; X has no chord with or without Shift.
        {0x2D00, false, Key::no_meaning},
        {0x2D00, true, Key::no_meaning},
        // Keys that type a character, and Alt words of keys without a chord.
        {0x1F73, false, Key::no_meaning},
        {0x1F53, true, Key::no_meaning},
        {0x3920, false, Key::no_meaning},
        {0x6800, false, Key::no_meaning},
        {0x0000, false, Key::no_meaning},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(calc::key_for_chord_word(c.word, c.shift), c.key)
            << std::hex << c.word << " shift " << c.shift;
    }
}

TEST(KeyChordsTest, NamesAsTheManualWritesThem) {
    EXPECT_EQ(calc::chord_name({'S', false, Key::sin}), "Alt+S");
    EXPECT_EQ(calc::chord_name({'S', true, Key::asin}), "Alt+Shift+S");
    EXPECT_EQ(calc::chord_name({'-', false, Key::change_sign}), "Alt+-");
}

// The manual's grid of chords: rows of two cells, each a key top, the label of its
// Alt chord and the label of its Alt+Shift chord, in fixed columns.
std::vector<std::string> manual_chord_rows() {
    std::ifstream file(QUILLET_SOURCE_DIR "/data/Manual.Doc", std::ios::binary);
    std::vector<std::string> rows;
    bool in_grid = false;
    int to_skip = 0;
    for (std::string line; std::getline(file, line);) {
        if (line == "  The Alt chords, key by key:") {
            in_grid = true;
            to_skip = 3;  // a blank line, the titles, the rules
            continue;
        }
        if (!in_grid) continue;
        if (to_skip > 0) {
            --to_skip;
            continue;
        }
        if (line.empty()) break;
        rows.push_back(line);
    }
    return rows;
}

std::string field(const std::string& line, std::size_t from, std::size_t width) {
    if (from >= line.size()) return "";
    std::string text = line.substr(from, width);
    return text.substr(0, text.find_last_not_of(' ') + 1);
}

TEST(KeyChordsTest, TheManualListsEveryChordWithItsButtonsLabel) {
    const auto rows = manual_chord_rows();
    ASSERT_FALSE(rows.empty()) << "no chord grid in the manual";
    std::set<std::pair<char, bool>> listed;
    for (const std::string& row : rows) {
        for (std::size_t cell : {2u, 39u}) {
            const std::string top = field(row, cell, 6);
            if (top.empty()) continue;
            ASSERT_EQ(top.size(), 1u) << row;
            for (bool shift : {false, true}) {
                const std::string label = field(row, cell + (shift ? 14 : 6), shift ? 23 : 8);
                const Key key = calc::key_for_chord(top[0], shift);
                if (top == "X") {
                    EXPECT_EQ(label, "Off");  // the map's Alt+X, Shift or not
                    continue;
                }
                if (key == Key::no_meaning) {
                    EXPECT_EQ(label, "") << row;
                    continue;
                }
                EXPECT_EQ(label, calc::keypad_button(key).label) << row;
                listed.insert({top[0], shift});
            }
        }
    }
    for (const calc::KeyChord& chord : calc::KEY_CHORDS)
        EXPECT_TRUE(listed.contains({chord.key_top, chord.shift})) << calc::chord_name(chord);
}

}  // namespace
