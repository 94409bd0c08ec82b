/*
 * Finds a key's digit by its offset in a table, and its action in its keypad row.
 */
#include "calc/dispatch.h"

#include "calc/keypad.h"

namespace calc {

namespace {

// The characters must stay in the order of the Key enumerators.
constexpr char KEY_DIGITS[] = "DEFABC7894561230";  // Key::hex_d ... Key::digit_0

}  // namespace

char digit_of_key(Key key) {
    const int offset = key_index(key) - key_index(Key::hex_d);
    return offset >= 0 && offset <= key_index(Key::digit_0) - key_index(Key::hex_d)
               ? KEY_DIGITS[offset]
               : 0;
}

void dispatch_key(Key key) {
    if (!is_keypad_key(key)) return;
    // A row without an action does nothing.
    if (const KeyAction action = keypad_button(key).action) action(key);
}

}  // namespace calc
