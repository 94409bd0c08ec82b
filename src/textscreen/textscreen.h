// The text-screen library of the two text-mode programs: cells written straight to
// the text screen, framed boxes that save what they cover, key reading.
#pragma once

#include <cstdint>
#include <string_view>

namespace textscreen {

// Cell position: column in the low byte, row in the high byte, both from 0.
using CellPos = uint16_t;

constexpr CellPos cell_pos(int column, int row) {
    return CellPos(column + 256 * row);
}

void text_video_init();
void put_cell(CellPos position, uint8_t attribute, uint8_t character);
void put_text(std::string_view text, CellPos position, uint8_t attribute);
void open_box(CellPos top_left, CellPos bottom_right, uint8_t attribute);
void close_box();
uint16_t key_wait();
void key_flush();

// The processor probe: 86, 88, 186, 188, 286, 386 or 486.
int detect_cpu();
// The coprocessor probe: 0 none, 1 8087, 2 80287, 3 80387, 4 80487 (built-in).
int detect_fpu();

}  // namespace textscreen
