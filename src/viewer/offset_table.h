// A growing table of ascending 64-bit offsets, four bytes an entry: fixed blocks of
// 32-bit distances from the block's first offset. A block whose offsets spread past
// 4 GiB keeps full 64-bit entries instead. Blocks are never moved or copied, so the
// table's peak memory is its size.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

namespace viewer {

class OffsetTable {
  public:
    // False, leaving the table as it was, when memory runs out.
    bool append(uint64_t offset) {
        if (cursor_ != block_end_ && offset - base_ <= UINT32_MAX) {
            *cursor_++ = uint32_t(offset - base_);
            ++count_;
            return true;
        }
        return append_slowly(offset);
    }
    // Bulk appending: where the next `count` entries can go as distances from
    // near_base(), when the current block has room for them and `last` is near
    // enough; null otherwise (then use append). commit() takes the written entries.
    uint32_t* near_room(uint64_t count, uint64_t last) const {
        const bool room = uint64_t(block_end_ - cursor_) >= count && last - base_ <= UINT32_MAX;
        return room ? cursor_ : nullptr;
    }
    uint64_t near_base() const { return base_; }
    // How many entries the current block still has room for (0 when it is wide).
    uint64_t near_room_left() const { return uint64_t(block_end_ - cursor_); }
    void commit(uint64_t count) {
        cursor_ += count;
        count_ += count;
    }

    uint64_t operator[](uint64_t index) const;
    uint64_t size() const { return count_; }
    void clear();

  private:
    static constexpr int BLOCK_SHIFT = 16;
    static constexpr uint64_t BLOCK_ENTRIES = uint64_t(1) << BLOCK_SHIFT;
    static constexpr std::size_t NEAR_BYTES = sizeof(uint32_t) * BLOCK_ENTRIES;

    // The near entries are pages of their own: no allocator's header takes a page
    // more beside each block.
    struct Unmap {
        void operator()(uint32_t* near) const;
    };
    struct Block {
        uint64_t base = 0;
        std::unique_ptr<uint32_t[], Unmap> near;
        std::unique_ptr<uint64_t[]> wide;
    };

    bool append_slowly(uint64_t offset);
    bool add_block(uint64_t base);
    static bool widen(Block& block, uint64_t used);

    std::vector<Block> blocks_;
    uint64_t count_ = 0;
    // Where the next entry of the last block goes while that block is near.
    uint32_t* cursor_ = nullptr;
    uint32_t* block_end_ = nullptr;
    uint64_t base_ = 0;
};

}  // namespace viewer
