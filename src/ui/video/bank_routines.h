// Each chip's way of moving the 64 KB window at A000h to a bank; every routine
// records the bank as the current one.
#pragma once

#include <cstdint>

namespace ui::video {

void record_bank(uint16_t bank);
void vesa_bank(uint16_t bank);
void ati_bank(uint16_t bank);
void everex_bank(uint16_t bank);
void compaq_bank(uint16_t bank);
void ncr_bank(uint16_t bank);
void trident_bank(uint16_t bank);
void video7_bank(uint16_t bank);
void genoa_bank(uint16_t bank);
void paradise_bank(uint16_t bank);
void ct_bank(uint16_t bank);
void tseng3000_bank(uint16_t bank);
void tseng4000_bank(uint16_t bank);
void ahead_a_bank(uint16_t bank);
void ahead_b_bank(uint16_t bank);
void cirrus54_bank(uint16_t bank);
void oak_bank(uint16_t bank);

}  // namespace ui::video
