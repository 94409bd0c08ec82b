#include "viewer/block_reader.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <new>
#include <system_error>
#include <thread>
#include <vector>

namespace viewer {

namespace {

// Two readers copy ahead from the page cache while the caller scans.
constexpr int READERS = 2;
constexpr int SLOTS = 2 * READERS;

// The bytes read from offset, fewer only at the end of the file or on an error.
std::size_t read_at(int fd, char* buffer, std::size_t bytes, uint64_t offset) {
    std::size_t done = 0;
    while (done < bytes) {
        const ssize_t got = ::pread(fd, buffer + done, bytes - done, off_t(offset + done));
        if (got < 0 && errno == EINTR) continue;
        if (got <= 0) break;
        done += std::size_t(got);
    }
    return done;
}

struct Slot {
    enum class State { empty, reading, full };
    std::unique_ptr<char[]> data;
    std::size_t bytes = 0;
    uint64_t block = 0;
    State state = State::empty;
};

// Blocks are claimed in order, by a reader into the block's slot or by the caller
// into its own buffer. The caller never waits long for a reader: where the next
// block is not claimed yet it reads it itself, and where a reader that claimed it
// has not finished soon (a busy machine gave that reader no processor) it reads it
// again itself. So the reading is never slower than reading in one thread.
class ReadAhead {
  public:
    ReadAhead(int fd, uint64_t size)
        : fd_(fd), size_(size), blocks_((size + READ_BLOCK_BYTES - 1) / READ_BLOCK_BYTES) {}
    ReadAhead(const ReadAhead&) = delete;
    ReadAhead& operator=(const ReadAhead&) = delete;
    ~ReadAhead() { finish(); }

    // The caller's own buffer; false when there is no memory for it.
    bool allocate_own() {
        own_.reset(new (std::nothrow) char[READ_BLOCK_BYTES]);
        return bool(own_);
    }
    // The readers' buffers; false when there is no memory for them.
    bool allocate_slots() {
        for (Slot& slot : slots_) {
            slot.data.reset(new (std::nothrow) char[READ_BLOCK_BYTES]);
            if (!slot.data) return false;
        }
        return true;
    }

    // Reading in the caller's thread alone is the fallback where no reader starts.
    void start() {
        try {
            for (int reader = 0; reader < READERS; ++reader)
                readers_.emplace_back([this] { read_ahead(); });
        } catch (const std::system_error&) {
        }
    }

    bool deliver(const TakeBlock& take) {
        for (uint64_t block = 0; block < blocks_; ++block) {
            std::size_t bytes = 0;
            const char* data = next_block(block, bytes);
            if (bytes > 0 && !take(data, bytes)) return false;
            done_with(block);
            if (bytes < wanted(block)) return true;
        }
        return true;
    }

  private:
    // How long the caller waits for a reader that is copying its next block.
    static constexpr std::chrono::microseconds READER_GRACE{200};

    std::size_t wanted(uint64_t block) const {
        return std::size_t(std::min<uint64_t>(READ_BLOCK_BYTES, size_ - block * READ_BLOCK_BYTES));
    }
    Slot& slot_of(uint64_t block) { return slots_[block % SLOTS]; }

    // The block's bytes: from its slot when a reader has them ready, else read here.
    const char* next_block(uint64_t block, std::size_t& bytes) {
        std::unique_lock lock(mutex_);
        Slot& slot = slot_of(block);
        if (slot.block == block && slot.state == Slot::State::reading)
            filled_.wait_for(lock, READER_GRACE,
                             [&] { return slot.state != Slot::State::reading; });
        if (slot.block == block && slot.state == Slot::State::full) {
            bytes = slot.bytes;
            return slot.data.get();
        }
        if (next_unclaimed_ == block) ++next_unclaimed_;
        lock.unlock();
        bytes = read_at(fd_, own_.get(), wanted(block), block * READ_BLOCK_BYTES);
        return own_.get();
    }

    void done_with(uint64_t block) {
        {
            std::lock_guard lock(mutex_);
            Slot& slot = slot_of(block);
            if (slot.block == block && slot.state == Slot::State::full)
                slot.state = Slot::State::empty;
            consumed_ = block + 1;
        }
        room_.notify_one();  // one slot more: one reader can go on
    }

    // A reader: claims the next block once its slot is free and the caller is at most
    // SLOTS blocks behind, and reads it; a block the caller has read meanwhile is
    // dropped.
    void read_ahead() {
        std::unique_lock lock(mutex_);
        for (;;) {
            room_.wait(lock, [&] {
                return stopping_ || next_unclaimed_ >= blocks_ ||
                       (next_unclaimed_ < consumed_ + SLOTS &&
                        slot_of(next_unclaimed_).state == Slot::State::empty);
            });
            if (stopping_ || next_unclaimed_ >= blocks_) return;
            const uint64_t block = next_unclaimed_++;
            Slot& slot = slot_of(block);
            slot.block = block;
            slot.state = Slot::State::reading;
            lock.unlock();
            const std::size_t bytes =
                read_at(fd_, slot.data.get(), wanted(block), block * READ_BLOCK_BYTES);
            lock.lock();
            slot.bytes = bytes;
            slot.state = block >= consumed_ ? Slot::State::full : Slot::State::empty;
            filled_.notify_one();
            if (bytes < wanted(block)) return;
        }
    }

    void finish() {
        {
            std::lock_guard lock(mutex_);
            stopping_ = true;
        }
        room_.notify_all();
        for (std::thread& reader : readers_) reader.join();
        readers_.clear();
    }

    int fd_;
    uint64_t size_;
    uint64_t blocks_;
    std::array<Slot, SLOTS> slots_;
    std::unique_ptr<char[]> own_;
    std::vector<std::thread> readers_;
    std::mutex mutex_;
    std::condition_variable room_;    // a slot became free, or the reading ends
    std::condition_variable filled_;  // a reader finished a block
    uint64_t next_unclaimed_ = 0;
    uint64_t consumed_ = 0;
    bool stopping_ = false;
};

}  // namespace

bool read_blocks(int fd, uint64_t size, const TakeBlock& take) {
    if (size == 0) return true;
    ::posix_fadvise(fd, 0, off_t(size), POSIX_FADV_SEQUENTIAL);
    ReadAhead reading(fd, size);
    if (!reading.allocate_own()) return false;
    // One block needs no reading ahead; without memory for it the caller reads alone.
    if (size > READ_BLOCK_BYTES && reading.allocate_slots()) reading.start();
    return reading.deliver(take);
}

}  // namespace viewer
