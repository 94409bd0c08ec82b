// The calculator keys whose actions open screens over the keypad.
#pragma once

#include "calc/keys.h"

namespace calc {

// Runs the key's screen; false for the keys that are not CNST, MODE or FORMULAE.
bool screen_key(Key key);

}  // namespace calc
