// One pass of the polling loop the calculator's popups and screens share.
#pragma once

namespace calc {

enum class ScreenInput { none, right_press, left_press, key };

// Runs the break poll when a break is pending, then reports a right-button press,
// a left-button press or a waiting key, in that order; the key stays unread. A
// pass that finds nothing lets the machine idle.
ScreenInput poll_screen_input();

}  // namespace calc
