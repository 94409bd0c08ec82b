// The registers each chip's bank select writes, as the program writes them on the
// real adapters; interrupts stay off while a sequence runs.
#include "ui/video/bank_routines.h"

#include "platform/vga/io.h"
#include "ui/video/adapter.h"
#include "ui/video/registers.h"

namespace ui::video {

namespace {

uint8_t both_nibbles(uint16_t bank) {
    return uint8_t((bank & 0x0F) * 0x11);
}

// misc output bit 5, read at 3CCh and written at 3C2h.
void set_misc_bit5(bool on) {
    uint8_t misc = pc::inportb(MISC_READ);
    pc::outportb(MISC_WRITE, on ? misc | 0x20 : misc & ~0x20);
}

// Runs a chip's register sequence with interrupts off and records the bank.
template <typename Select>
void select(uint16_t bank, Select registers) {
    pc::disable();
    registers();
    adapter().current_bank = bank;
    pc::enable();
}

}  // namespace

void record_bank(uint16_t bank) {
    adapter().current_bank = bank;
}

void vesa_bank(uint16_t bank) {
    select(bank, [bank] {
        pc::vga::Registers r{.ax = 0x4F05, .bx = 0, .dx = bank};
        pc::int10(r);
    });
}

void ati_bank(uint16_t bank) {
    select(bank, [bank] {
        uint16_t port = adapter().ati_port;
        uint8_t old = read_indexed(port, 0xB2);
        write_indexed(port, 0xB2, uint8_t((old & 0xE1) | (bank & 0x0F) << 1));
    });
}

void everex_bank(uint16_t bank) {
    select(bank, [bank] {
        uint8_t old = read_indexed(SEQUENCER, 0x08);
        write_indexed(SEQUENCER, 0x08, uint8_t((old & 0x7F) | (bank & 1) << 7));
        set_misc_bit5(!(bank & 2));
    });
}

void compaq_bank(uint16_t bank) {
    select(bank, [bank] {
        write_indexed(GRAPHICS, 0x0F, 0x05);
        write_indexed(GRAPHICS, 0x45, uint8_t(bank));
    });
}

void ncr_bank(uint16_t bank) {
    select(bank, [bank] {
        write_indexed(SEQUENCER, 0x18, uint8_t(bank));
        write_indexed(SEQUENCER, 0x19, 0);
    });
}

void trident_bank(uint16_t bank) {
    select(bank, [bank] {
        write_indexed(GRAPHICS, 0x06, read_indexed(GRAPHICS, 0x06) | 0x04);
        read_indexed(SEQUENCER, 0x0B);  // the read switches the chip to its new register set
        write_indexed(SEQUENCER, 0x0E, uint8_t(bank ^ 0x02));
    });
}

void video7_bank(uint16_t bank) {
    select(bank, [bank] {
        write_indexed(SEQUENCER, 0x06, 0xEA);
        write_indexed(SEQUENCER, 0xF9, bank & 1);
        uint8_t high = (bank >> 2) & 3;
        uint8_t old = read_indexed(SEQUENCER, 0xF6);
        write_indexed(SEQUENCER, 0xF6, uint8_t((old & 0xF0) | high << 2 | high));
        set_misc_bit5(bank & 2);
    });
}

void genoa_bank(uint16_t bank) {
    select(bank, [bank] { write_indexed(SEQUENCER, 0x06, uint8_t(bank | bank << 3 | 0x40)); });
}

void paradise_bank(uint16_t bank) {
    select(bank, [bank] {
        write_indexed(GRAPHICS, 0x0F, 0x05);
        write_indexed(GRAPHICS, 0x09, uint8_t(bank));
    });
}

void ct_bank(uint16_t bank) {
    select(bank, [bank] {
        pc::outport(0x46E8, 0x001E);
        pc::outportb(0x103, 0x80);
        pc::outport(0x46E8, 0x000E);
        write_indexed(0x3D6, 0x10, uint8_t(bank));
    });
}

void tseng3000_bank(uint16_t bank) {
    select(bank, [bank] {
        uint8_t low = bank & 7;
        pc::outportb(0x3CD, uint8_t(low | low << 3 | 0x40));
    });
}

void tseng4000_bank(uint16_t bank) {
    select(bank, [bank] {
        pc::outportb(0x3BF, 0x03);
        pc::outportb(0x3D8, 0xA0);
        pc::outportb(0x3CD, both_nibbles(bank));
    });
}

void ahead_a_bank(uint16_t bank) {
    select(bank, [bank] {
        write_indexed(GRAPHICS, 0x0F, 0x20);
        set_misc_bit5(bank & 1);
        pc::outportb(0x3CF, 0);
        uint8_t old = pc::inportb(0x3D0);
        pc::outportb(0x3D0, uint8_t((old & 0xF8) | ((bank >> 1) & 7)));
    });
}

void ahead_b_bank(uint16_t bank) {
    select(bank, [bank] {
        write_indexed(GRAPHICS, 0x0F, 0x20);
        write_indexed(GRAPHICS, 0x0D, both_nibbles(bank));
    });
}

void cirrus54_bank(uint16_t bank) {
    select(bank, [bank] {
        write_indexed(SEQUENCER, 0x06, 0x12);
        write_indexed(GRAPHICS, 0x09, uint8_t(bank));
    });
}

void oak_bank(uint16_t bank) {
    select(bank, [bank] { write_indexed(0x3DE, 0x11, both_nibbles(bank)); });
}

}  // namespace ui::video
