// The BIOS key words the programs compare typed keys with (scan code high,
// character low), and the scan codes they test alone.
#pragma once

#include <cstdint>

namespace pc {

inline constexpr uint16_t KEY_ESC = 0x011B;
inline constexpr uint16_t KEY_BACKSPACE = 0x0E08;
inline constexpr uint16_t KEY_ENTER = 0x1C0D;
inline constexpr uint16_t KEY_KEYPAD_ENTER = 0xE00D;
inline constexpr uint16_t KEY_SPACE = 0x3920;
inline constexpr uint16_t KEY_F1 = 0x3B00;
inline constexpr uint16_t KEY_ALT_X = 0x2D00;
inline constexpr uint16_t KEY_UP = 0x4800;
inline constexpr uint16_t KEY_DOWN = 0x5000;
inline constexpr uint16_t KEY_LEFT = 0x4B00;
inline constexpr uint16_t KEY_RIGHT = 0x4D00;
inline constexpr uint16_t KEY_HOME = 0x4700;
inline constexpr uint16_t KEY_END = 0x4F00;
inline constexpr uint16_t KEY_PGUP = 0x4900;
inline constexpr uint16_t KEY_PGDN = 0x5100;
inline constexpr uint16_t KEY_CTRL_PGUP = 0x8400;
inline constexpr uint16_t KEY_CTRL_PGDN = 0x7600;
inline constexpr uint16_t KEY_CTRL_V = 0x2F16;  // paste, like Shift+Ins

// Scan codes: Ins (with Shift: paste) and Ctrl+Ins (copy), whichever Ins key.
inline constexpr uint8_t SCAN_INSERT = 0x52;
inline constexpr uint8_t SCAN_CTRL_INSERT = 0x92;

// The character half of a key word (0 for keys that give none).
constexpr char character_of(uint16_t word) {
    return static_cast<char>(word & 0xFF);
}

}  // namespace pc
