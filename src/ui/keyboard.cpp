#include <optional>

#include "platform/machine/bios.h"
#include "platform/machine/key_words.h"
#include "platform/machine/machine.h"
#include "ui/break_handler.h"
#include "ui/input.h"

namespace ui {

int16_t break_quit_flag = 0;

namespace {

// Waits for a key while polling the break flag; false when the poll said cancel.
bool wait_for_key() {
    while (!pc::bios_key_ready()) {
        if (break_pending && break_poll()) return false;
    }
    return true;
}

// The next key word, or nothing (and break_quit_flag set) when the break poll said cancel.
std::optional<uint16_t> next_key_word() {
    if (!wait_for_key()) {
        break_quit_flag = 1;
        return std::nullopt;
    }
    return pc::bios_read_key();
}

}  // namespace

void wait_for_release(int button) {
    while (mouse.present() && mouse.active() && mouse.releases(button) == 0) {
    }
}

uint16_t read_key() {
    return wait_for_key() ? pc::bios_read_key() : 0;
}

// The run-time library gives an extended key as 0 and then its scan code; the scan
// code would read as a letter to callers that compare characters, so it is dropped.
int get_key() {
    const std::optional<uint16_t> word = next_key_word();
    return word ? *word & 0xFF : 0;
}

bool is_paste_key(uint16_t word, bool shift) {
    return ((word >> 8) == pc::SCAN_INSERT && shift) || word == pc::KEY_CTRL_V;
}

bool shift_held() {
    return pc::bios_shift_flags() & (pc::SHIFT_LEFT | pc::SHIFT_RIGHT);
}

int get_field_key() {
    const std::optional<uint16_t> word = next_key_word();
    if (!word) return 0;
    return is_paste_key(*word, shift_held()) ? PASTE_KEY : *word & 0xFF;
}

void flush_keyboard() {
    pc::dos_flush_keyboard();
}

int wait_click_or_key() {
    for (;;) {
        if (break_pending) break_poll();
        if (mouse.presses(0) != 0) {
            wait_for_release(0);
            return 0;
        }
        if (mouse.presses(1) != 0) {
            wait_for_release(1);
            return 1;
        }
        if (pc::bios_key_ready()) return get_key() == 0x1B ? 1 : 0;
    }
}

}  // namespace ui
