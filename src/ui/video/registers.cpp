/*
 * Reaches registers through an index port and the data port just above it, and tests whether
 * chosen bits hold what is written to them. Both tests leave the bits outside the mask as they
 * were.
 */
#include "ui/video/registers.h"

#include "platform/vga/io.h"

namespace ui::video {

uint8_t read_indexed(uint16_t port, uint8_t index) {
    pc::outportb(port, index);
    return pc::inportb(uint16_t(port + 1));
}

void write_indexed(uint16_t port, uint8_t index, uint8_t value) {
    // A single word write sends the index to port and the value to port + 1: index 0x02 with value
    // 0x0F goes out as 0x0F02.
    pc::outport(port, uint16_t(value << 8 | index));
}

bool indexed_register_test(uint16_t port, uint8_t index, uint8_t mask) {
    uint8_t old = read_indexed(port, index);
    write_indexed(port, index, old | mask);
    uint8_t ones = read_indexed(port, index) & mask;
    write_indexed(port, index, old & ~mask);
    uint8_t zeros = read_indexed(port, index) & mask;
    write_indexed(port, index, old);
    return ones == mask && zeros == 0;
}

bool port_register_test(uint16_t port, uint8_t mask) {
    uint8_t old = pc::inportb(port);
    pc::outportb(port, old | mask);
    uint8_t ones = pc::inportb(port) & mask;
    pc::outportb(port, old & ~mask);
    uint8_t zeros = pc::inportb(port) & mask;
    pc::outportb(port, old);
    return ones == mask && zeros == 0;
}

}  // namespace ui::video
