// Cell output straight to the text screen and the framed boxes over it.
#include <algorithm>
#include <cstddef>

#include "platform/machine/bios.h"
#include "platform/machine/machine.h"
#include "textscreen/attribute_map.h"
#include "textscreen/box_store.h"
#include "textscreen/textscreen.h"

namespace textscreen {

namespace {

// Both bits set mean a monochrome adapter; either one alone means colour.
constexpr uint16_t EQUIPMENT_MONO_BITS = 0x0030;
constexpr std::size_t MAX_TEXT = 0xFFFF;

// last_mapped carries over from one put_cell to the next, so the attribute written can depend on
// the call before.
struct VideoState {
    bool monochrome = false;
    uint8_t last_mapped = 0;
};

VideoState video;
// Shared by all boxes, so close_box always takes back the most recent one saved.
BoxStore store;

enum Frame : uint8_t {
    TOP_LEFT = 0xC9,
    TOP_RIGHT = 0xBB,
    BOTTOM_LEFT = 0xC8,
    BOTTOM_RIGHT = 0xBC,
    SIDE = 0xBA,
    EDGE = 0xCD,
};

int column_of(CellPos position) {
    return position & 0xFF;
}
int row_of(CellPos position) {
    return position >> 8;
}

// The cell at a position as the adapter addresses it (row x columns + column); null
// past the end of the screen.
uint16_t* cell_at(int column, int row) {
    // With 80 columns, row 2 and column 5 give 165. The column is not checked by itself: column 85
    // of row 0 lands on column 5 of row 1.
    const std::size_t index = std::size_t(row) * std::size_t(pc::bios_text_columns()) + column;
    auto& cells = pc::machine().display.cells;
    return index < cells.size() ? &cells[index] : nullptr;
}

uint16_t read_cell(int column, int row) {
    const uint16_t* cell = cell_at(column, row);
    // Cells past the screen read as 0 and writes to them are dropped, so a box reaching below the
    // last row can still be saved and restored.
    return cell ? *cell : 0;
}

void write_cell(int column, int row, uint16_t word) {
    if (uint16_t* cell = cell_at(column, row)) *cell = word;
}

// Attribute in the high byte: 0x1F with 'A' (0x41) gives 0x1F41.
uint16_t cell_word(uint8_t attribute, uint8_t character) {
    return uint16_t(attribute << 8 | character);
}

void draw_frame(int left, int top, int right, int bottom, uint8_t attribute) {
    // The sides and edges stop short of the corners, which get their own characters last.
    for (int row = top + 1; row < bottom; ++row) {
        put_cell(cell_pos(left, row), attribute, SIDE);
        put_cell(cell_pos(right, row), attribute, SIDE);
    }
    for (int column = left + 1; column < right; ++column) {
        put_cell(cell_pos(column, top), attribute, EDGE);
        put_cell(cell_pos(column, bottom), attribute, EDGE);
    }
    put_cell(cell_pos(left, top), attribute, TOP_LEFT);
    put_cell(cell_pos(right, bottom), attribute, BOTTOM_RIGHT);
    put_cell(cell_pos(right, top), attribute, TOP_RIGHT);
    put_cell(cell_pos(left, bottom), attribute, BOTTOM_LEFT);
}

// The BIOS scroll with zero lines: blanks in the attribute as it is, unmapped.
void clear_inside(int left, int top, int right, int bottom, uint8_t attribute) {
    for (int row = top + 1; row < bottom; ++row) {
        for (int column = left + 1; column < right; ++column) {
            write_cell(column, row, cell_word(attribute, ' '));
        }
    }
}

}  // namespace

// Until this has run, attributes are written unmapped, as on a colour screen.
void text_video_init() {
    video.monochrome = (pc::bios_equipment_word() & EQUIPMENT_MONO_BITS) == EQUIPMENT_MONO_BITS;
}

void put_cell(CellPos position, uint8_t attribute, uint8_t character) {
    if (video.monochrome) attribute = map_for_mono(attribute, video.last_mapped);
    write_cell(column_of(position), row_of(position), cell_word(attribute, character));
    pc::machine().display.touch();
}

void put_text(std::string_view text, CellPos position, uint8_t attribute) {
    // Text ends at the first zero byte; when there is none, find returns npos and the minimum
    // falls back to MAX_TEXT.
    text = text.substr(0, std::min(text.find('\0'), MAX_TEXT));
    for (const char character : text) {
        // Stepping the position moves one column on. Past column 79 of an 80-column screen the
        // text continues in the next row.
        put_cell(position++, attribute, uint8_t(character));
    }
}

void open_box(CellPos top_left, CellPos bottom_right, uint8_t attribute) {
    // A box whose background cannot be saved is not drawn, since closing it could not bring the
    // covered cells back.
    if (!store.save(top_left, bottom_right, read_cell)) return;
    const int left = column_of(top_left), top = row_of(top_left);
    const int right = column_of(bottom_right), bottom = row_of(bottom_right);
    draw_frame(left, top, right, bottom, attribute);
    clear_inside(left, top, right, bottom, attribute);
    // clear_inside writes cells without marking the display changed, so it is done here once for
    // the whole area.
    pc::machine().display.touch();
}

void close_box() {
    // With no box saved, nothing is written and the display is not marked as changed.
    if (store.restore(write_cell)) pc::machine().display.touch();
}

const std::array<uint8_t, BOX_STORE_BYTES>& box_store_bytes() {
    return store.bytes();
}

}  // namespace textscreen
