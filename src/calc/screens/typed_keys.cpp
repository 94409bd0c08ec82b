#include "calc/screens/typed_keys.h"

#include "calc/keypad.h"
#include "platform/machine/key_words.h"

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

}  // namespace calc
