// The calculator keypad screen.
#pragma once

namespace calc {

// Runs until Off, Alt+X or the right mouse button.
void calculator();

}  // namespace calc
