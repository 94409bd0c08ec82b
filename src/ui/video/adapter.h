// The adapter record: which super-VGA chip (or VESA BIOS) detection found, how its
// window moves, and how much memory it has.
#pragma once

#include <cstdint>

namespace ui::video {

inline constexpr uint16_t DETECTED_MARKER = 0x4649;
inline constexpr uint16_t NO_BANK = 0xFFFF;
inline constexpr uint16_t AHEAD_A = 1, AHEAD_B = 2;  // values of the Ahead flag

using BankRoutine = void (*)(uint16_t bank);

struct ChipFlags {
    uint16_t vesa = 0, ati = 0, everex = 0, compaq = 0, ncr = 0, trident = 0, video7 = 0, genoa = 0,
             cirrus1 = 0, paradise = 0, ct = 0, tseng = 0, ahead = 0, cirrus54 = 0, oak = 0;
    uint16_t trident_second_generation = 0, tseng_et4000 = 0;
};

struct AdapterRecord {
    uint16_t detected_marker = 0;
    uint16_t result = 0;
    BankRoutine bank_routine = nullptr;
    uint16_t current_bank = 0;
    uint16_t video_memory_kb = 256;
    uint16_t granularity_kb = 64;
    ChipFlags flags;
    uint16_t ati_port = 0;  // the ATI extended registers' index port, from its ROM
};

AdapterRecord& adapter();

// Probes the adapter once and returns 1 when a usable chip or VESA BIOS is there;
// later calls return the first result without probing.
int detect_adapter();
// Forgets the detection and the mode, so that the next call probes again (tests).
void forget_adapter();

}  // namespace ui::video
