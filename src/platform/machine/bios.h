// BIOS and DOS keyboard services, the equipment word, as the programs call them.
#pragma once

#include <cstdint>

namespace pc {

// Interrupt 16h function 00h: waits for a key and returns its key word.
uint16_t bios_read_key();
// Interrupt 16h function 01h: true when a key is waiting (it stays in the buffer).
// A poll that finds none lets the machine idle.
bool bios_key_ready();
// The key word that bios_read_key would return next, 0 when none is waiting.
uint16_t bios_peek_key();
// The BIOS keyboard flags byte (0040h:0017h).
uint8_t bios_shift_flags();
// Interrupt 21h function 0Ch: empties the type-ahead buffer.
void dos_flush_keyboard();
// The run-time library's console input: waits for a key and returns its character;
// a key without one gives 0 and then its scan code on the next call.
int dos_getch();
// BIOS equipment word (0040h:0010h): bits 4 and 5 both set on a monochrome adapter.
uint16_t bios_equipment_word();
// BIOS data word 0040h:004Ah: text columns.
int bios_text_columns();

}  // namespace pc
