// The adapter as a DOS program reaches it: I/O ports, interrupt 10h, and bytes of
// the address space by segment and offset. They go to the machine's virtual VGA
// card, which QUILLET_SVGA chooses.
#pragma once

#include <cstdint>
#include <memory>
#include <span>

#include "platform/vga/card.h"

namespace pc {

uint8_t inportb(uint16_t port);
void outportb(uint16_t port, uint8_t value);
// A word out: the low byte to port, the high byte to port + 1 (index and data at once).
void outport(uint16_t port, uint16_t value);

// Interrupt 10h; buffer is the memory ES:DI (or ES:DX) points at.
void int10(vga::Registers& registers, std::span<uint8_t> buffer = {});

uint8_t peekb(uint16_t segment, uint16_t offset);
void pokeb(uint16_t segment, uint16_t offset, uint8_t value);
uint16_t peek(uint16_t segment, uint16_t offset);
void poke(uint16_t segment, uint16_t offset, uint16_t value);

// Interrupts off and on again around register sequences; nothing interrupts here.
inline void disable() {}
inline void enable() {}

namespace vga {

// The chip the machine's card is, read once from QUILLET_SVGA (a malformed value
// ends the program with 125).
Chip machine_chip();
// The machine's card, built on first use over the machine's display.
Card& card();
// Puts another card in (tests); returns the one it replaces, null when none was built.
std::unique_ptr<Card> replace_card(std::unique_ptr<Card> card);

}  // namespace vga

}  // namespace pc
