// The keyboard services read the machine's BIOS buffer; every poll that finds it
// empty idles, which is where input arrives.
#include "platform/machine/bios.h"

#include <optional>

#include "platform/machine/machine.h"

namespace pc {

namespace {

// The console input's half-read extended key: its scan code, due on the next call.
std::optional<uint8_t> pending_scan_code;

std::deque<uint16_t>& buffer() {
    return machine().keyboard.buffer;
}

bool key_waiting() {
    if (!buffer().empty()) return true;
    idle();
    return !buffer().empty();
}

}  // namespace

uint16_t bios_read_key() {
    while (!key_waiting()) {
    }
    uint16_t word = buffer().front();
    buffer().pop_front();
    return word;
}

bool bios_key_ready() {
    return key_waiting();
}

uint16_t bios_peek_key() {
    return key_waiting() ? buffer().front() : 0;
}

uint8_t bios_shift_flags() {
    return machine().keyboard.shift_flags;
}

void dos_flush_keyboard() {
    buffer().clear();
    pending_scan_code.reset();
}

int dos_getch() {
    if (pending_scan_code) {
        int scan = *pending_scan_code;
        pending_scan_code.reset();
        return scan;
    }
    uint16_t word = bios_read_key();
    uint8_t character = word & 0xFF;
    if (character == 0) pending_scan_code = uint8_t(word >> 8);
    return character;
}

uint16_t bios_equipment_word() {
    // Bit 0: a floppy drive; bits 4-5: 10b an 80-column colour adapter, 11b monochrome.
    bool mono = machine().overrides.mono.value_or(false);
    return mono ? 0x0031 : 0x0021;
}

int bios_text_columns() {
    return TEXT_COLUMNS;
}

}  // namespace pc
