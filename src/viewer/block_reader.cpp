#include "viewer/block_reader.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <cerrno>
#include <memory>
#include <new>
#include <system_error>
#include <thread>
#include <vector>

namespace viewer {

namespace {

// Two readers keep the copying from the page cache ahead of one scanner.
constexpr int READERS = 2;
// A multiple of READERS, so that each slot is always filled by the same reader.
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
    std::unique_ptr<char[]> data;
    std::size_t bytes = 0;
    // 1 while the block waits to be taken; an int, which waits on the futex itself.
    std::atomic<int> full{0};
};

class ReadAhead {
  public:
    ReadAhead(int fd, uint64_t size) : fd_(fd), size_(size) {}
    ReadAhead(const ReadAhead&) = delete;
    ReadAhead& operator=(const ReadAhead&) = delete;
    ~ReadAhead() { finish(); }

    bool allocate(int slots) {
        for (int k = 0; k < slots; ++k) {
            slots_[k].data.reset(new (std::nothrow) char[READ_BLOCK_BYTES]);
            if (!slots_[k].data) return false;
        }
        return true;
    }

    // False when not even one reader could start.
    bool start() {
        try {
            for (int reader = 0; reader < READERS; ++reader) {
                readers_.emplace_back([this, reader] { read_from(reader); });
            }
        } catch (const std::system_error&) {
            finish();
            return false;
        }
        return true;
    }

    bool deliver(const TakeBlock& take) {
        for (uint64_t block = 0;; ++block) {
            Slot& slot = slots_[block % SLOTS];
            slot.full.wait(0, std::memory_order_acquire);
            const std::size_t bytes = slot.bytes;
            if (bytes > 0 && !take(slot.data.get(), bytes)) return false;
            if (bytes < READ_BLOCK_BYTES || (block + 1) * READ_BLOCK_BYTES >= size_) return true;
            slot.full.store(0, std::memory_order_release);
            slot.full.notify_one();
        }
    }

    // Reads in the calling thread, for when no reader can start.
    bool read_here(const TakeBlock& take) {
        char* buffer = slots_[0].data.get();
        for (uint64_t offset = 0; offset < size_; offset += READ_BLOCK_BYTES) {
            const std::size_t wanted =
                std::size_t(std::min<uint64_t>(READ_BLOCK_BYTES, size_ - offset));
            const std::size_t got = read_at(fd_, buffer, wanted, offset);
            if (got > 0 && !take(buffer, got)) return false;
            if (got < wanted) break;
        }
        return true;
    }

  private:
    void read_from(int reader) {
        for (uint64_t block = uint64_t(reader);; block += READERS) {
            Slot& slot = slots_[block % SLOTS];
            slot.full.wait(1, std::memory_order_acquire);
            if (stopping_.load(std::memory_order_acquire)) return;
            const uint64_t offset = block * READ_BLOCK_BYTES;
            const std::size_t wanted =
                offset < size_ ? std::size_t(std::min<uint64_t>(READ_BLOCK_BYTES, size_ - offset))
                               : 0;
            slot.bytes = wanted > 0 ? read_at(fd_, slot.data.get(), wanted, offset) : 0;
            slot.full.store(1, std::memory_order_release);
            slot.full.notify_one();
            if (slot.bytes < READ_BLOCK_BYTES) return;
        }
    }

    // Wakes every reader that waits for a slot, to see that the reading is over.
    void finish() {
        stopping_.store(true, std::memory_order_release);
        for (Slot& slot : slots_) {
            slot.full.store(0, std::memory_order_release);
            slot.full.notify_all();
        }
        for (std::thread& reader : readers_) reader.join();
        readers_.clear();
    }

    int fd_;
    uint64_t size_;
    std::array<Slot, SLOTS> slots_;
    std::vector<std::thread> readers_;
    std::atomic<bool> stopping_{false};
};

}  // namespace

bool read_blocks(int fd, uint64_t size, const TakeBlock& take) {
    if (size == 0) return true;
    ::posix_fadvise(fd, 0, off_t(size), POSIX_FADV_SEQUENTIAL);
    ReadAhead reading(fd, size);
    if (size > READ_BLOCK_BYTES && reading.allocate(SLOTS) && reading.start()) {
        return reading.deliver(take);
    }
    // One block, or no room or thread to read ahead with.
    return reading.allocate(1) && reading.read_here(take);
}

}  // namespace viewer
