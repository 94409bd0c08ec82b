// The keypad: a row for each of the 97 keys with its place, label, colour,
// keyboard letter and action.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "calc/keys.h"

namespace calc {

// What a key does to the calculation; null for "Off", the keys whose screens open
// elsewhere, "[x]" and the blank keys.
using KeyAction = void (*)(Key key);

struct KeypadButton {
    Key key;
    int16_t left, top, right, bottom;
    std::string_view label;  // CP437
    uint8_t colour;          // low nibble face, high nibble text
    char letter;             // typed on the keyboard (matched upper-cased), or 0
    KeyAction action;
};

extern const std::array<KeypadButton, KEY_COUNT> KEYPAD;

const KeypadButton& keypad_button(Key key);
// The key a typed character stands for (upper-cased first), or Key::no_meaning.
Key key_for_character(char c);

}  // namespace calc
