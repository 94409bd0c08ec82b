// The super-VGA chips detection knows, one row each in the order they are probed:
// how the chip is identified, the memory it has, the granularity of its window,
// its bank routine, its 256-colour mode call and what the adapter record says of it.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

#include "ui/video/adapter.h"

namespace ui::video {

// AX, and BL where the chip's BIOS reads it (-1: not passed).
struct ModeCall {
    uint16_t ax;
    int bl;
};

struct ChipRow {
    std::string_view name;  // QUILLET_SVGA's name
    // True when the chip answers; may leave in answer what the memory rule reads.
    bool (*probe)(uint16_t& answer);
    uint16_t (*memory_kb)(uint16_t answer);  // null: the record's stays
    uint16_t granularity_kb;                 // 0: the record's stays
    BankRoutine bank;
    // A found chip with a mode call of lower rank chooses it (0: none of its own); a
    // second chip can be found only after one whose search goes on.
    int mode_rank;
    ModeCall mode;
    uint16_t ChipFlags::*flag;
    uint16_t flag_value;
    bool search_goes_on;  // the VESA BIOS and Everex
};

std::span<const ChipRow> chip_rows();
// The mode call of the found chip of lowest rank; nothing when no chip with one was
// found.
std::optional<ModeCall> chip_mode_call();

}  // namespace ui::video
