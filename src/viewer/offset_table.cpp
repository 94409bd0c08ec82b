#include "viewer/offset_table.h"

#include <sys/mman.h>

#include <limits>
#include <new>

namespace viewer {

void OffsetTable::Unmap::operator()(uint32_t* near) const {
    ::munmap(near, NEAR_BYTES);
}

bool OffsetTable::add_block(uint64_t base) {
    void* pages =
        ::mmap(nullptr, NEAR_BYTES, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (pages == MAP_FAILED) return false;
    Block block{base, std::unique_ptr<uint32_t[], Unmap>(static_cast<uint32_t*>(pages)), {}};
    try {
        blocks_.push_back(std::move(block));
    } catch (const std::bad_alloc&) {
        return false;
    }
    return true;
}

bool OffsetTable::widen(Block& block, uint64_t used) {
    block.wide.reset(new (std::nothrow) uint64_t[BLOCK_ENTRIES]);
    if (!block.wide) return false;
    for (uint64_t i = 0; i < used; ++i) block.wide[i] = block.base + block.near[i];
    block.near.reset();
    return true;
}

// A new block, a block about to widen, or a wide block.
bool OffsetTable::append_slowly(uint64_t offset) {
    const uint64_t slot = count_ & (BLOCK_ENTRIES - 1);
    if (slot == 0 && !add_block(offset)) return false;
    Block& block = blocks_.back();
    if (!block.wide && offset - block.base > std::numeric_limits<uint32_t>::max() &&
        !widen(block, slot)) {
        return false;
    }
    if (block.wide) {
        block.wide[slot] = offset;
        cursor_ = block_end_ = nullptr;
    } else {
        block.near[slot] = uint32_t(offset - block.base);
        base_ = block.base;
        cursor_ = block.near.get() + slot + 1;
        block_end_ = block.near.get() + BLOCK_ENTRIES;
    }
    ++count_;
    return true;
}

uint64_t OffsetTable::operator[](uint64_t index) const {
    const Block& block = blocks_[index >> BLOCK_SHIFT];
    const uint64_t slot = index & (BLOCK_ENTRIES - 1);
    return block.wide ? block.wide[slot] : block.base + block.near[slot];
}

void OffsetTable::clear() {
    blocks_.clear();
    count_ = 0;
    cursor_ = block_end_ = nullptr;
}

}  // namespace viewer
