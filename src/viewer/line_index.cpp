#include "viewer/line_index.h"

#include <unistd.h>

#include <algorithm>
#include <bit>
#include <cerrno>
#include <cstring>
#include <memory>
#include <new>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace viewer {

namespace {

// Small enough that each block is still in the cache while it is scanned.
constexpr std::size_t READ_BLOCK = std::size_t(64) << 10;

// read() that retries an interrupted call; 0 at the end or on an error.
std::size_t read_some(int fd, char* buffer, std::size_t bytes) {
    for (;;) {
        const ssize_t got = ::read(fd, buffer, bytes);
        if (got >= 0) return std::size_t(got);
        if (errno != EINTR) return 0;
    }
}

#if defined(__SSE2__)
constexpr std::size_t SCAN_BYTES = 64;

// Bit i set when byte i of the 64 is a line feed.
uint64_t line_feed_mask(const char* data) {
    const __m128i line_feed = _mm_set1_epi8('\n');
    const auto part = [&](int index) {
        const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(data) + index);
        return uint64_t(unsigned(_mm_movemask_epi8(_mm_cmpeq_epi8(bytes, line_feed))));
    };
    return part(0) | part(1) << 16 | part(2) << 32 | part(3) << 48;
}

// The set bits of a mask, without relying on a population-count instruction.
int bits_set(uint64_t x) {
    x -= (x >> 1) & 0x5555555555555555;
    x = (x & 0x3333333333333333) + ((x >> 2) & 0x3333333333333333);
    x = (x + (x >> 4)) & 0x0F0F0F0F0F0F0F0F;
    return int((x * 0x0101010101010101) >> 56);
}
#endif

}  // namespace

bool LineIndex::index_block(const char* data, std::size_t bytes) {
    std::size_t i = 0;
#if defined(__SSE2__)
    for (; i + SCAN_BYTES <= bytes; i += SCAN_BYTES) {
        uint64_t mask = line_feed_mask(data + i);
        if (mask == 0) continue;
        const uint64_t first = size_ + i + 1;  // the start after a line feed at byte 0
        if (uint32_t* out = starts_.near_room(SCAN_BYTES, first + SCAN_BYTES)) {
            // A few entries are written whether or not there are that many line feeds
            // (the room is there), which spares a branch per line feed.
            const auto distance = uint32_t(first - starts_.near_base());
            const int count = bits_set(mask);
            for (int k = 0; k < 4; ++k, mask &= mask - 1) {
                out[k] = distance + unsigned(std::countr_zero(mask | uint64_t(1) << 63));
            }
            for (int k = 4; k < count; ++k, mask &= mask - 1) {
                out[k] = distance + unsigned(std::countr_zero(mask));
            }
            starts_.commit(uint64_t(count));
            continue;
        }
        for (; mask != 0; mask &= mask - 1) {
            if (!starts_.append(first + unsigned(std::countr_zero(mask)))) return false;
        }
    }
#endif
    const char* const end = data + bytes;
    for (const char* p = data + i;
         (p = static_cast<const char*>(std::memchr(p, '\n', std::size_t(end - p))));) {
        ++p;
        if (!starts_.append(size_ + uint64_t(p - data))) return false;
    }
    return true;
}

bool LineIndex::build(int fd, uint64_t size) {
    starts_.clear();
    size_ = 0;
    if (!starts_.append(0)) return false;
    if (::lseek(fd, 0, SEEK_SET) != 0) return true;

    const std::unique_ptr<char[]> buffer(new (std::nothrow) char[READ_BLOCK]);
    if (!buffer) return false;
    while (size_ < size) {
        const std::size_t wanted = std::size_t(std::min<uint64_t>(READ_BLOCK, size - size_));
        const std::size_t got = read_some(fd, buffer.get(), wanted);
        if (got == 0) break;
        if (!index_block(buffer.get(), got)) return false;
        size_ += got;
    }
    return true;
}

uint64_t LineIndex::start(uint64_t line) const {
    return starts_[line];
}

uint64_t LineIndex::end(uint64_t line) const {
    return line < line_feeds() ? start(line + 1) : size_;
}

}  // namespace viewer
