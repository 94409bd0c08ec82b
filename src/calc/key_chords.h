// The keyboard chords of the keypad keys that the typed keys do not reach: Alt
// with a key, and Alt+Shift with it for a second key on the same one.
#pragma once

#include <array>
#include <string>

#include "calc/keys.h"

namespace calc {

struct KeyChord {
    char key_top;  // the key held with Alt: an upper-case letter, a digit, "-" or "="
    bool shift;    // Alt+Shift+key
    Key key;
};

inline constexpr int CHORD_COUNT = 53;

extern const std::array<KeyChord, CHORD_COUNT> KEY_CHORDS;

// The key of the chord, or Key::no_meaning.
Key key_for_chord(char key_top, bool shift);
// "Alt+S", "Alt+Shift+S".
std::string chord_name(const KeyChord& chord);

}  // namespace calc
