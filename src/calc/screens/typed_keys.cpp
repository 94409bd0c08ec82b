#include "calc/screens/typed_keys.h"

#include <cctype>

#include "calc/key_chords.h"
#include "calc/keypad.h"
#include "platform/machine/key_words.h"
#include "platform/machine/keys.h"

namespace calc {

Key key_for_word(uint16_t word) {
    switch (word) {
        case pc::KEY_BACKSPACE:
            return Key::backspace;
        case pc::KEY_ENTER:
        case pc::KEY_KEYPAD_ENTER:
            return Key::equals;
        case pc::KEY_ALT_X:
            return Key::off;
        case pc::KEY_F1:
            return Key::help;
        default: {
            const char c = static_cast<char>(word & 0xFF);
            return c == 0 ? Key::no_meaning : key_for_character(c);
        }
    }
}

Key key_for_chord_word(uint16_t word, bool shift) {
    if (word & 0xFF) return Key::no_meaning;  // Alt+space and the like type a character
    const pc::KeyDef* key = pc::key_by_alt_word(word);
    if (!key || key->name.size() != 1) return Key::no_meaning;
    const char top = static_cast<char>(std::toupper(static_cast<unsigned char>(key->name[0])));
    return key_for_chord(top, shift);
}

}  // namespace calc
