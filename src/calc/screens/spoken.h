// The calculator in words a listener can follow.
#pragma once

#include <string>
#include <string_view>

namespace calc {

// The display as said: "-1.5e+03" is "minus 1.5 times ten to the 3", "3 1/4" is
// "3 and 1 over 4", the letters of a hexadecimal number one by one ("F F");
// anything that is not a number is said as it stands.
std::string number_words(std::string_view display);

// A keypad label (CP437) as said: "√" is "square root", "x²" "x squared".
std::string key_words(std::string_view label);

}  // namespace calc
