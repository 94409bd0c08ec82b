// The calculator keys whose actions open screens over the keypad.
#pragma once

#include "calc/keys.h"

namespace calc {

// Runs the key's screen; false for the keys that open none (CNST, MODE and
// FORMULAE, and those installed below, open theirs).
bool screen_key(Key key);

// A screen of a module above the calculator (GRAPHS opens the graph module's),
// installed by the program before the calculator runs.
void install_screen_key(Key key, void (*open)());

}  // namespace calc
