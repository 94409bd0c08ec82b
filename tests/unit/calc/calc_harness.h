// Drives the calculator logic by key labels, with a frontend that records what
// the screen would have shown.
#pragma once

#include <cstdint>
#include <deque>
#include <string>
#include <string_view>
#include <vector>

namespace calc_test {

struct Recording {
    std::vector<std::string> errors;  // every "ERROR ..." text shown
    std::deque<int32_t> prompt_answers;
    int beeps = 0;
    int clears_awaited = 0;
    int last_level_shown = 0;
};

extern Recording recording;

// Resets the whole calculator (memories, base and angle unit included) and
// installs the recording frontend.
void fresh_calculator();
// Keys separated by blanks: labels such as "+", "x", "/", "=", "(", "x^n", "Sin",
// "+/-" (±), "<" (backspace), "x<>y", "sqrt", "root" (ⁿ√y), "pi", "DRG>", ">rT";
// "#N" answers the next prompt with N and "#esc" with Esc; anything else is typed
// character by character ("12.5", "FF").
void press(std::string_view keys);
std::string display();
std::string errors_text();  // the errors shown, joined by " | "

}  // namespace calc_test
