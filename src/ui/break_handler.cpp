#include "ui/break_handler.h"

#include <csignal>

#include "platform/machine/bios.h"
#include "platform/machine/machine.h"
#include "ui/message_panel.h"

namespace ui {

int16_t break_pending = 0;
int16_t break_enabled = 1;
int16_t computation_in_progress = 0;

namespace {

int16_t e0_prefix_seen = 0;

constexpr uint8_t SCAN_C = 0x2E;
constexpr uint8_t SCAN_KEYPAD_3 = 0x51;
constexpr uint8_t SCAN_SCROLL_LOCK = 0x46;
constexpr uint8_t PREFIX_E0 = 0xE0;

pc::KeyIntercept previous_intercept;
// DOS's Ctrl+C interrupt is the terminal's interrupt signal here.
void (*previous_sigint)(int) = SIG_DFL;

bool is_break(uint8_t scan, uint8_t flags) {
    bool ctrl = flags & pc::SHIFT_CTRL;
    bool alt = flags & pc::SHIFT_ALT;
    if ((scan == SCAN_C && ctrl) || (scan == SCAN_KEYPAD_3 && alt)) return true;
    return scan == SCAN_SCROLL_LOCK && ctrl && e0_prefix_seen;
}

// Sees every scan code before the BIOS stores it; true discards the key.
bool keyboard_intercept(uint8_t scan) {
    uint8_t flags = pc::bios_shift_flags();
    if (is_break(scan, flags)) {
        break_pending = 1;
        pc::beep(1000, 20);
        e0_prefix_seen = 0;
        return true;
    }
    e0_prefix_seen = scan == PREFIX_E0 && (flags & pc::SHIFT_CTRL) ? 1 : 0;
    return false;
}

}  // namespace

void install_break_handlers() {
    pc::Keyboard& keyboard = pc::machine().keyboard;
    previous_intercept = keyboard.intercept;
    keyboard.intercept = keyboard_intercept;
    previous_sigint = std::signal(SIGINT, SIG_IGN);
}

void remove_break_handlers() {
    pc::machine().keyboard.intercept = previous_intercept;
    std::signal(SIGINT, previous_sigint);
}

int break_poll() {
    if (!break_pending || !break_enabled) return 0;
    break_pending = 0;
    return computation_in_progress ? system_message() : 1;
}

int system_message() {
    const MessageLines lines = {"   System Message", " Interrupted By User",
                                " Cancel/Resume [C/R] :"};
    break_enabled = 0;
    message_panel(1, lines);
    int answer;
    for (;;) {
        // Breaks are off here, so the wait needs no break poll.
        int key = pc::bios_read_key() & 0xFF;
        if (key == 'C' || key == 'c') {
            answer = 1;
            break;
        }
        if (key == 'R' || key == 'r') {
            answer = 0;
            break;
        }
    }
    message_panel(2, lines);
    break_enabled = 1;
    return answer;
}

}  // namespace ui
