// Hands a keypad code (0-96) to the action that owns it.
#pragma once

namespace calc {

inline constexpr int KEY_COUNT = 97;
inline constexpr int KEY_CA = 0;
inline constexpr int KEY_OFF = 1;
inline constexpr int KEY_EQUALS = 29;
inline constexpr int KEY_BACKSPACE = 75;

// The digit a key types ("D" for code 2 ... "0" for 17), or 0 for other keys.
char digit_of_key(int code);
// Codes outside 0-96, "Off" and the keys whose screens open elsewhere do nothing.
void dispatch_key(int code);

}  // namespace calc
