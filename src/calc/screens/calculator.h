// The calculator screen: the display panel, status indicators and keypad, and
// its input loop.
#pragma once

namespace calc {

// Returns when the user leaves with "Off", Alt+X or the right mouse button. The
// memories, base and angle unit stay for the next visit; the calculation does not.
void calculator();
void draw_calculator_screen();
// A key code 0-96, or RIGHT_BUTTON, NO_MEANING or HELP.
int read_keypad();

}  // namespace calc
