// The calculator screen: the display panel, status indicators and keypad, and
// its input loop.
#pragma once

#include "calc/keys.h"

namespace calc {

// Returns when the user leaves with "Off", Alt+X or the right mouse button. The
// memories, base and angle unit stay for the next visit; the calculation does not.
void calculator();
void draw_calculator_screen();
// A keypad key, or Key::right_button, Key::no_meaning or Key::help.
Key read_keypad();

}  // namespace calc
