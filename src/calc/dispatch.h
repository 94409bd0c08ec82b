// Hands a key to the action its keypad row names.
#pragma once

#include "calc/keys.h"

namespace calc {

// The digit a key types ("D" for Key::hex_d ... "0" for Key::digit_0), or 0 for
// other keys.
char digit_of_key(Key key);
// Keys outside the keypad, "Off" and the keys whose screens open elsewhere do
// nothing.
void dispatch_key(Key key);

}  // namespace calc
