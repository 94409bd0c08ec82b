#include "calc/screens/mode_menu.h"

#include "calc/screens/selector_keypad.h"
#include "ui/choice_box.h"

namespace calc {

namespace {

constexpr ui::ChoiceList MODE_LIST = {
    "              MODE  ",
    "#      MODE",
    "",
    "1      Statistics",
    "2      Complex Numbers",
    "3      Integration",
    "4      Diffrentiation",
    "5      Simultaneous Linear Equations",
    "6      Graphs Of Complex Numbers",
    "7      Metric Conversions",
};

}  // namespace

void mode_menu() {
    run_selector_keypad(MODE_LIST, [](int) {});
}

}  // namespace calc
