// The VGA register files by their index and data ports, and the two register tests
// that detection uses.
#pragma once

#include <cstdint>

namespace ui::video {

inline constexpr uint16_t SEQUENCER = 0x3C4, GRAPHICS = 0x3CE, CRTC = 0x3D4;
inline constexpr uint16_t MISC_WRITE = 0x3C2, MISC_READ = 0x3CC;

uint8_t read_indexed(uint16_t port, uint8_t index);
void write_indexed(uint16_t port, uint8_t index, uint8_t value);

// Writes all ones under mask to index of the port pair, then zero, reading each back;
// puts the old value back. True when both read-backs were what was written.
bool indexed_register_test(uint16_t port, uint8_t index, uint8_t mask);
// The same on a single port.
bool port_register_test(uint16_t port, uint8_t mask);

}  // namespace ui::video
