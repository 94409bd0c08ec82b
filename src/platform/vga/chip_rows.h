// What each chip adds to the VGA, one row per chip in the order of Chip; the card's
// own header keeps them private to the card (chip_registers.cpp, video_bios.cpp).
#pragma once

#include <array>
#include <cstdint>

#include "platform/vga/card.h"

namespace pc::vga {

// The chip's 256-colour mode call: AX, and BL where the BIOS reads it (-1: not
// read); AX 0 for none.
struct ModeCall {
    uint16_t ax;
    int bl;
};

struct ChipRow {
    Chip chip;
    int memory_kb;
    int granularity_kb;
    void (*reset)(Card& card);  // the registers that tell the memory size
    // The bits of an extension register that hold what is written.
    uint8_t (*writable)(const Card& card, RegisterFile file, uint8_t index);
    // Registers whose reads are not what was written: identification values and keys.
    bool (*read)(const Card& card, RegisterFile file, uint8_t index, uint8_t& value);
    // A write to sequencer 06h, where some chips take the key to their registers.
    bool (*key)(Card& card, uint8_t value);
    bool (*port_in)(const Card& card, uint16_t port, uint8_t& value);
    bool (*port_out)(Card& card, uint16_t port, uint8_t value);
    // The banks the window at A000h reads and writes, in steps of the granularity.
    Card::Banks (*banks)(const Card& card);
    ModeCall mode;
    // The identification calls of the chip's BIOS.
    void (*bios)(Registers& r);
    void (*rom)(std::array<uint8_t, 0x8000>& rom);
};

const ChipRow& chip_row(Chip chip);

}  // namespace pc::vga
