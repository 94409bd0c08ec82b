#include "ui/screen_input.h"

#include "platform/machine/bios.h"
#include "ui/break_handler.h"
#include "ui/input.h"

namespace ui {

ScreenInput poll_screen_input() {
    if (break_pending) break_poll();
    if (mouse.presses(1) != 0) return ScreenInput::right_press;
    if (mouse.presses(0) != 0) return ScreenInput::left_press;
    if (pc::bios_key_ready()) return ScreenInput::key;
    return ScreenInput::none;
}

void wait_to_close(bool (*key_closes)(int character)) {
    for (;;) {
        switch (poll_screen_input()) {
            case ScreenInput::right_press:
                return;
            case ScreenInput::left_press:
                wait_for_release(0);
                break;
            case ScreenInput::key:
                if (key_closes(get_key())) return;
                break;
            case ScreenInput::none:
                break;
        }
    }
}

}  // namespace ui
