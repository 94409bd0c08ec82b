// The keyboard's map onto the keypad: what a typed BIOS key word means.
#pragma once

#include <cstdint>

#include "calc/keys.h"

namespace calc {

// Backspace, Enter (either), Alt+X (Key::off), F1 (Key::help), else the key of its
// character.
Key key_for_word(uint16_t word);

}  // namespace calc
