#include <optional>

#include "platform/dos/critical.h"
#include "platform/dos/critical_private.h"
#include "platform/machine/backend.h"
#include "platform/machine/bios.h"
#include "platform/machine/machine.h"

namespace pc {

namespace {

constexpr uint16_t CTRL_BREAK_WORD = 0x0000;  // what the BIOS buffers for Ctrl+Break
constexpr uint8_t CTRL_C = 0x03;

CtrlCHandler ctrl_c_handler;
BreakVector break_vector;
bool break_vector_replaced = false;

void handle_ctrl_c() {
    if (ctrl_c_handler) ctrl_c_handler();
}

void call_break_vector() {
    if (break_vector_replaced) {
        if (break_vector) break_vector();
        return;
    }
    handle_ctrl_c();
}

bool hooks_installed() {
    return ctrl_c_handler || break_vector_replaced;
}

}  // namespace

void set_ctrl_c_handler(CtrlCHandler handler) {
    ctrl_c_handler = std::move(handler);
    break_check = dos_check_break;
}

BreakVector ctrl_break_vector() {
    return break_vector_replaced ? break_vector : BreakVector();
}

void set_ctrl_break_vector(BreakVector vector) {
    break_vector_replaced = static_cast<bool>(vector);
    break_vector = std::move(vector);
    break_check = dos_check_break;
}

void dos_check_break() {
    if (!hooks_installed()) return;
    Machine& m = machine();
    if (m.backend) {  // the screen catches up and the keys typed meanwhile come in
        m.backend->present(m);
        m.backend->poll_input(m);
    }
    auto& buffer = m.keyboard.buffer;
    for (auto key = buffer.begin(); key != buffer.end(); ++key) {
        if (*key == CTRL_BREAK_WORD) {
            buffer.erase(key);
            call_break_vector();
            return;
        }
        if ((*key & 0xFF) == CTRL_C) {
            buffer.erase(key);
            handle_ctrl_c();
            return;
        }
    }
}

int dos_read_char() {
    static std::optional<uint8_t> pending_scan_code;
    if (pending_scan_code) {
        int scan = *pending_scan_code;
        pending_scan_code.reset();
        return scan;
    }
    while (true) {
        uint16_t word = bios_read_key();
        if (hooks_installed() && word == CTRL_BREAK_WORD) {
            call_break_vector();
            continue;
        }
        uint8_t character = word & 0xFF;
        if (hooks_installed() && character == CTRL_C) {
            handle_ctrl_c();
            continue;
        }
        if (character == 0) pending_scan_code = uint8_t(word >> 8);
        return character;
    }
}

}  // namespace pc
