// The save store of the framed boxes: one fixed region holding a chain of records laid
// end to end, each the two corner positions, the offset where the next record begins
// (0 marks the free slot) and the saved cells row by row. Boxes nest strictly.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>

#include "textscreen/textscreen.h"

namespace textscreen {

inline constexpr std::size_t BOX_STORE_BYTES = 6096;

using CellReader = std::function<uint16_t(int column, int row)>;
using CellWriter = std::function<void(int column, int row, uint16_t cell)>;

class BoxStore {
  public:
    // Saves the rectangle (corners inclusive) as a new record; false, with nothing
    // saved, when it does not fit behind the records already there.
    bool save(CellPos top_left, CellPos bottom_right, const CellReader& read);
    // Writes the cells of the last record back and zeroes the record; false when the
    // store holds none.
    bool restore(const CellWriter& write);

    const std::array<uint8_t, BOX_STORE_BYTES>& bytes() const { return bytes_; }

  private:
    static constexpr std::size_t HEADER_BYTES = 6;

    uint16_t word_at(std::size_t offset) const;
    void set_word(std::size_t offset, uint16_t value);
    std::size_t free_slot() const;
    // The offset of the last record before the free slot, or BOX_STORE_BYTES when none.
    std::size_t last_record() const;

    std::array<uint8_t, BOX_STORE_BYTES> bytes_{};
};

// The store the program's boxes use.
const std::array<uint8_t, BOX_STORE_BYTES>& box_store_bytes();

}  // namespace textscreen
