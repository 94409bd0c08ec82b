// The 256-colour modes of the graph screen: the chip's or VESA BIOS's mode of the
// chosen width, or the 360 x 480 mode built from standard VGA registers, and the
// geometry with its row table that the pixel routines draw by.
#pragma once

#include <cstdint>
#include <vector>

namespace ui::video {

inline constexpr uint16_t VIDEO_SEGMENT = 0xA000;

// Where a row starts: its offset in the window and the bank that shows it.
struct RowStart {
    uint16_t offset = 0;
    uint16_t bank = 0;
    friend bool operator==(const RowStart&, const RowStart&) = default;
};

struct ModeGeometry {
    uint16_t segment = VIDEO_SEGMENT;
    int width = 0;
    int rows = 0;
    int bytes_per_row = 0;
    std::vector<RowStart> row_table;
};

ModeGeometry& geometry();

// One entry a row for the rows and bytes per row of the geometry, in the window
// steps of the granularity.
std::vector<RowStart> build_row_table(int rows, int bytes_per_row, int granularity_kb);

// Sets the 256-colour mode of the width (640, 800, 1024, 1280) for the detected chip
// or VESA BIOS. Returns false, with no mode set, when no chip of the mode table was
// detected or the VESA BIOS has no mode of that width.
bool set_extended_mode(int width);
// The fallback: 360 x 480 in four planes.
void set_360x480_mode();
// BIOS mode 3.
void return_to_text_mode();

}  // namespace ui::video
