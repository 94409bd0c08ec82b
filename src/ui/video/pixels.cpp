/*
 * Plots points by the shared mode geometry, in a banked or a four-plane layout, and builds lines
 * from such points. Clipping is done for each point, so a line may start or end off the screen.
 */
#include "ui/video/pixels.h"

#include <cstdlib>

#include "platform/vga/io.h"
#include "ui/video/adapter.h"
#include "ui/video/modes.h"
#include "ui/video/registers.h"

namespace ui::video {

namespace {

bool inside(const ModeGeometry& mode, int x, int y) {
    return x >= 0 && x < mode.width && y >= 0 && y < mode.rows &&
           std::size_t(y) < mode.row_table.size();
}

}  // namespace

void put_pixel_banked(int x, int y, uint8_t colour) {
    const ModeGeometry& mode = geometry();
    if (!inside(mode, x, y)) return;
    const RowStart& row = mode.row_table[std::size_t(y)];
    // A row can run over the end of the 64 KB window: offset 65280 with x = 300 gives 65580, which
    // is offset 44 in the next bank.
    uint32_t sum = uint32_t(row.offset) + uint32_t(x);
    uint16_t bank = uint16_t(row.bank + (sum >> 16));
    AdapterRecord& record = adapter();
    if (bank != record.current_bank) record.bank_routine(bank);
    pc::pokeb(mode.segment, uint16_t(sum), colour);
}

void put_pixel_planar(int x, int y, uint8_t colour) {
    const ModeGeometry& mode = geometry();
    if (!inside(mode, x, y)) return;
    // Four neighbouring pixels share one address: x = 13 selects plane 1 of byte 3 in the row.
    write_indexed(SEQUENCER, 0x02, uint8_t(1 << (x & 3)));
    pc::pokeb(mode.segment, uint16_t(mode.row_table[std::size_t(y)].offset + x / 4), colour);
}

void draw_line(int x1, int y1, int x2, int y2, uint8_t colour, PixelRoutine plot) {
    int dx = std::abs(x2 - x1), dy = std::abs(y2 - y1);
    int step_x = x2 >= x1 ? 1 : -1, step_y = y2 >= y1 ? 1 : -1;
    int x = x1, y = y1;
    plot(x, y, colour);
    // The long axis steps every point; the short one when its accumulator reaches the long.
    bool steep = dy >= dx;
    int longer = steep ? dy : dx, shorter = steep ? dx : dy;
    int accumulator = 0;
    for (int i = 0; i < longer; ++i) {
        // For dx = 5 and dy = 2 the side steps fall on steps 3 and 5. The accumulator ends at 0,
        // so the line ends exactly on (x2, y2).
        accumulator += shorter;
        bool side_step = accumulator >= longer;
        if (side_step) accumulator -= longer;
        if (steep) {
            y += step_y;
            if (side_step) x += step_x;
        } else {
            x += step_x;
            if (side_step) y += step_y;
        }
        plot(x, y, colour);
    }
}

}  // namespace ui::video
