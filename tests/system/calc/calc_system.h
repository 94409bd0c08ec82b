// Drives the built calculator ("/C") headless: buttons clicked on their faces and
// the display read back from the texts drawn in its panel.
#pragma once

#include <initializer_list>
#include <string>
#include <vector>

#include "harness.h"

namespace calc_system_test {

// A keypad button's rectangle, as the keypad table lays it out.
struct Button {
    int left, top, right, bottom;
};

namespace button {
constexpr Button CA{30, 100, 60, 130};
constexpr Button OFF{70, 100, 100, 130};
constexpr Button A{30, 190, 60, 220};
constexpr Button B{70, 190, 100, 220};
constexpr Button C{110, 190, 140, 220};
constexpr Button SEVEN{30, 230, 60, 260};
constexpr Button EIGHT{70, 230, 100, 260};
constexpr Button NINE{110, 230, 140, 260};
constexpr Button FOUR{30, 270, 60, 300};
constexpr Button FIVE{70, 270, 100, 300};
constexpr Button SIX{110, 270, 140, 300};
constexpr Button ONE{30, 310, 60, 340};
constexpr Button TWO{70, 310, 100, 340};
constexpr Button THREE{110, 310, 140, 340};
constexpr Button ZERO{30, 350, 60, 380};
constexpr Button SIGN{70, 350, 100, 380};
constexpr Button POINT{110, 350, 140, 380};
constexpr Button DIVIDE{150, 150, 180, 180};
constexpr Button TIMES{150, 190, 180, 220};
constexpr Button MINUS{150, 230, 180, 260};
constexpr Button PLUS{150, 270, 180, 300};
constexpr Button TO_M{30, 390, 60, 420};
constexpr Button RM{70, 390, 100, 420};
constexpr Button EQUALS{150, 390, 180, 420};
constexpr Button SIN{200, 150, 260, 180};
constexpr Button TAN{340, 150, 400, 180};
constexpr Button ASIN{200, 230, 260, 260};
constexpr Button SQUARE_ROOT{460, 150, 490, 180};
constexpr Button ROOT{500, 150, 530, 180};
constexpr Button FACTORIAL{540, 150, 570, 180};
constexpr Button EXCHANGE{580, 150, 628, 180};
constexpr Button POWER{460, 190, 490, 220};
constexpr Button RECIPROCAL{500, 190, 530, 220};
constexpr Button LN{420, 230, 450, 260};
constexpr Button NPR{500, 230, 530, 260};
constexpr Button PI{540, 230, 570, 260};
constexpr Button OPEN{500, 310, 530, 340};
constexpr Button CLOSE{540, 310, 570, 340};
constexpr Button BACK{580, 310, 628, 340};
constexpr Button WHOLE_PART{500, 350, 530, 380};  // "[x]", which does nothing
constexpr Button BLANK{540, 350, 570, 380};
constexpr Button LAST_BLANK{540, 390, 570, 420};
constexpr Button HEX{540, 430, 570, 460};
constexpr Button DEC{500, 430, 530, 460};
}  // namespace button

// Script lines: the pointer to the middle of the button; a left press there, held;
// a left click there.
std::string move_to(const Button& b);
std::string press(const Button& b);
std::string click(const Button& b);
// Clicks the buttons in order.
std::string clicks(std::initializer_list<Button> buttons);

// Runs the script on the calculator screen of program; Alt+X then leaves it, and a
// clean exit is expected.
harness::RunResult run_calculator(const std::string& script, harness::Options options = {},
                                  const std::string& program = "quillet");
// The same for a script that leaves the calculator itself.
harness::RunResult run_calculator_until_left(const std::string& script);

// The texts drawn in the display panel, in order, and the last of them ("" when none).
std::vector<std::string> display_texts(const harness::RunResult& run);
std::string last_display_text(const harness::RunResult& run);

}  // namespace calc_system_test
