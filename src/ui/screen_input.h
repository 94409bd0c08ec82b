// One pass of the polling loop the popups and screens share.
#pragma once

namespace ui {

enum class ScreenInput { none, right_press, left_press, key };

// Runs the break poll when a break is pending, then reports a right-button press,
// a left-button press or a waiting key, in that order; the key stays unread. A
// pass that finds nothing lets the machine idle.
ScreenInput poll_screen_input();

// Waits until the right button is pressed or a key is typed that key_closes accepts
// (it gets the key's character); left clicks meanwhile are waited out and ignored.
void wait_to_close(bool (*key_closes)(int character));

}  // namespace ui
