// The keyboard's map onto the keypad: what a typed BIOS key word means.
#pragma once

#include <cstdint>

#include "calc/keys.h"

namespace calc {

// Backspace, Enter (either), Alt+X (Key::off), F1 (Key::help), else the key of its
// character.
Key key_for_word(uint16_t word);
// The key of an Alt chord: the key word and whether Shift was held when it was
// taken (the BIOS stores Alt+S and Alt+Shift+S alike); Key::no_meaning for a word
// that is no chord.
Key key_for_chord_word(uint16_t word, bool shift);

}  // namespace calc
