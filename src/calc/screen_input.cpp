#include "calc/screen_input.h"

#include "platform/machine/bios.h"
#include "shell/break_handler.h"
#include "ui/input.h"

namespace calc {

ScreenInput poll_screen_input() {
    if (shell::break_pending) shell::break_poll();
    if (ui::mouse.presses(1) != 0) return ScreenInput::right_press;
    if (ui::mouse.presses(0) != 0) return ScreenInput::left_press;
    if (pc::bios_key_ready()) return ScreenInput::key;
    return ScreenInput::none;
}

}  // namespace calc
