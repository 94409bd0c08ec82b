// The keys that type a number: digits, point, sign, backspace and the base keys.
#pragma once

namespace calc {

// The digit's value when the current base allows it, else -1.
int digit_value(char digit);
void digit_key(char digit);  // 0-9, A-F; ignored when the base does not allow it
void point_key();
void change_sign();  // ±
void backspace_key();
void base_key(int base);

}  // namespace calc
