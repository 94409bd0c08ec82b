#include "viewer/line_index.h"

#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <new>

namespace viewer {

namespace {

constexpr std::size_t READ_BLOCK = std::size_t(1) << 20;

// read() that retries an interrupted call; 0 at the end or on an error.
std::size_t read_some(int fd, char* buffer, std::size_t bytes) {
    for (;;) {
        const ssize_t got = ::read(fd, buffer, bytes);
        if (got >= 0) return std::size_t(got);
        if (errno != EINTR) return 0;
    }
}

}  // namespace

bool LineIndex::append(uint64_t offset) {
    const uint64_t slot = count_ & (BLOCK_ENTRIES - 1);
    if (slot == 0) {
        std::unique_ptr<uint64_t[]> block(new (std::nothrow) uint64_t[BLOCK_ENTRIES]);
        if (!block) return false;
        try {
            blocks_.push_back(std::move(block));
        } catch (const std::bad_alloc&) {
            return false;
        }
    }
    blocks_.back()[slot] = offset;
    ++count_;
    return true;
}

bool LineIndex::build(int fd, uint64_t size) {
    blocks_.clear();
    count_ = 0;
    size_ = 0;
    if (!append(0)) return false;
    if (::lseek(fd, 0, SEEK_SET) != 0) return true;

    const std::unique_ptr<char[]> buffer(new (std::nothrow) char[READ_BLOCK]);
    if (!buffer) return false;
    while (size_ < size) {
        const std::size_t wanted = std::size_t(std::min<uint64_t>(READ_BLOCK, size - size_));
        const std::size_t got = read_some(fd, buffer.get(), wanted);
        if (got == 0) break;
        const char* const begin = buffer.get();
        const char* const end = begin + got;
        for (const char* p = begin;
             (p = static_cast<const char*>(std::memchr(p, '\n', std::size_t(end - p))));) {
            ++p;
            if (!append(size_ + uint64_t(p - begin))) return false;
        }
        size_ += got;
    }
    return true;
}

uint64_t LineIndex::start(uint64_t line) const {
    return blocks_[line >> BLOCK_SHIFT][line & (BLOCK_ENTRIES - 1)];
}

uint64_t LineIndex::end(uint64_t line) const {
    return line < line_feeds() ? start(line + 1) : size_;
}

}  // namespace viewer
