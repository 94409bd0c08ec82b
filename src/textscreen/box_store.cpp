/*
 * Keeps the cells under nested boxes as a stack inside one byte array. save appends a record at
 * the free slot, and restore writes back and erases the last one. Both find their place by
 * following the next offsets from 0, which works because the bytes behind the last record stay
 * zero.
 */
#include "textscreen/box_store.h"

#include <algorithm>

namespace textscreen {

namespace {

int column_of(CellPos position) {
    return position & 0xFF;
}
int row_of(CellPos position) {
    return position >> 8;
}

// Calls visit(column, row, index) for every cell of the rectangle, row by row.
template <typename Visit>
void for_each_cell(CellPos top_left, CellPos bottom_right, Visit visit) {
    int index = 0;
    for (int row = row_of(top_left); row <= row_of(bottom_right); ++row) {
        for (int column = column_of(top_left); column <= column_of(bottom_right); ++column) {
            visit(column, row, index++);
        }
    }
}

}  // namespace

// Low byte first, matching set_word.
uint16_t BoxStore::word_at(std::size_t offset) const {
    return uint16_t(bytes_[offset] | bytes_[offset + 1] << 8);
}

void BoxStore::set_word(std::size_t offset, uint16_t value) {
    bytes_[offset] = uint8_t(value);
    bytes_[offset + 1] = uint8_t(value >> 8);
}

std::size_t BoxStore::free_slot() const {
    std::size_t offset = 0;
    while (word_at(offset + 4) != 0) offset = word_at(offset + 4);
    return offset;
}

std::size_t BoxStore::last_record() const {
    // The array size is no possible record offset, so it can stand for an empty store.
    std::size_t last = BOX_STORE_BYTES;
    for (std::size_t offset = 0; word_at(offset + 4) != 0; offset = word_at(offset + 4)) {
        last = offset;
    }
    return last;
}

bool BoxStore::save(CellPos top_left, CellPos bottom_right, const CellReader& read) {
    const int width = column_of(bottom_right) - column_of(top_left) + 1;
    const int height = row_of(bottom_right) - row_of(top_left) + 1;
    // Corners in the wrong order are refused before the sizes are turned into an unsigned byte
    // count.
    if (width < 1 || height < 1) return false;
    const std::size_t data_bytes = 2 * std::size_t(width) * std::size_t(height);
    // Room for this record's header and the free slot's header behind it.
    const std::size_t slot = free_slot();
    // A full 80 by 25 screen takes 4000 bytes and fits an empty store; a second would start at
    // 4006 and is refused.
    if (slot + 2 * HEADER_BYTES + data_bytes >= BOX_STORE_BYTES) return false;

    const std::size_t data = slot + HEADER_BYTES;
    for_each_cell(top_left, bottom_right, [&](int column, int row, int index) {
        set_word(data + 2 * std::size_t(index), read(column, row));
    });
    set_word(slot, top_left);
    set_word(slot + 2, bottom_right);
    // A non-zero next offset is what marks the slot as used. A 10 by 5 box at 0 has data at 6 and
    // sets 106.
    set_word(slot + 4, uint16_t(data + data_bytes));
    return true;
}

bool BoxStore::restore(const CellWriter& write) {
    const std::size_t record = last_record();
    if (record == BOX_STORE_BYTES) return false;

    const std::size_t data = record + HEADER_BYTES;
    // Read before the fill below wipes the header.
    const std::size_t end = word_at(record + 4);
    for_each_cell(word_at(record), word_at(record + 2), [&](int column, int row, int index) {
        write(column, row, word_at(data + 2 * std::size_t(index)));
    });
    // Through one byte past the last saved cell: the record becomes the free slot.
    std::fill(bytes_.begin() + std::ptrdiff_t(record),
              bytes_.begin() + std::ptrdiff_t(std::min(end + 1, BOX_STORE_BYTES)), 0);
    return true;
}

}  // namespace textscreen
