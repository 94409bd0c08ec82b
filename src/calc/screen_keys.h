// The calculator keys whose actions open screens over the keypad.
#pragma once

namespace calc {

inline constexpr int KEY_CONSTANTS = 85;  // CNST
inline constexpr int KEY_MODE = 90;
inline constexpr int KEY_PHYSICS = 93;
inline constexpr int KEY_FORMULAE = 96;

// Runs the key's screen; false for the keys that are not CNST, MODE, PHYSICS or
// FORMULAE.
bool screen_key(int code);

}  // namespace calc
