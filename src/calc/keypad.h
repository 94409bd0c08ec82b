// The keypad: the 97 buttons with their key codes, and the keyboard's map onto them.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "calc/dispatch.h"

namespace calc {

struct KeypadButton {
    int16_t left, top, right, bottom;
    std::string_view label;  // CP437
    uint8_t colour;          // low nibble face, high nibble text
};

extern const std::array<KeypadButton, KEY_COUNT> KEYPAD;

inline constexpr int RIGHT_BUTTON = -1;
inline constexpr int NO_MEANING = -2;
inline constexpr int HELP = -3;

// The key a typed character stands for (upper-cased first), or NO_MEANING.
int key_code_for_character(char c);
// A BIOS key word: Backspace, Enter, Alt+X (KEY_OFF), F1 (HELP), else its character.
int key_code_for_word(uint16_t word);

}  // namespace calc
