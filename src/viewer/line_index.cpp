#include "viewer/line_index.h"

#include <algorithm>
#include <bit>
#include <cstring>

#include "viewer/block_reader.h"

#if defined(__x86_64__)
#include <immintrin.h>
#endif

namespace viewer {

namespace {

#if defined(__x86_64__)
constexpr std::size_t GROUP_BYTES = 64;

// Bit i set when byte i of the 64 is a line feed.
uint64_t line_feeds_sse2(const char* data) {
    const __m128i line_feed = _mm_set1_epi8('\n');
    const auto part = [&](int index) {
        const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(data) + index);
        return uint64_t(unsigned(_mm_movemask_epi8(_mm_cmpeq_epi8(bytes, line_feed))));
    };
    return part(0) | part(1) << 16 | part(2) << 32 | part(3) << 48;
}

[[gnu::target("avx2")]] inline uint64_t line_feeds_avx2(const char* data) {
    const __m256i line_feed = _mm256_set1_epi8('\n');
    const auto* groups = reinterpret_cast<const __m256i*>(data);
    const __m256i low = _mm256_cmpeq_epi8(_mm256_loadu_si256(groups), line_feed);
    const __m256i high = _mm256_cmpeq_epi8(_mm256_loadu_si256(groups + 1), line_feed);
    return uint64_t(uint32_t(_mm256_movemask_epi8(low))) |
           uint64_t(uint32_t(_mm256_movemask_epi8(high))) << 32;
}

// The set bits of a mask, without relying on a population-count instruction.
int bits_set(uint64_t x) {
    x -= (x >> 1) & 0x5555555555555555;
    x = (x & 0x3333333333333333) + ((x >> 2) & 0x3333333333333333);
    x = (x + (x >> 4)) & 0x0F0F0F0F0F0F0F0F;
    return int((x * 0x0101010101010101) >> 56);
}

// Writes the starts after the line feeds of `groups` 64-byte groups as distances from
// the table's base, where the table has room for 64 entries a group; returns the
// entries written. Four are written whatever the count (the room is there): most
// groups hold fewer, and no branch depends on how many.
template <bool AVX2>
[[gnu::always_inline]] inline uint64_t write_groups(const char* data, std::size_t groups,
                                                    uint32_t first_distance, uint32_t* out) {
    uint32_t* const begin = out;
    for (std::size_t g = 0; g < groups; ++g, data += GROUP_BYTES) {
        uint64_t mask = AVX2 ? line_feeds_avx2(data) : line_feeds_sse2(data);
        const auto distance = uint32_t(first_distance + g * GROUP_BYTES);
        const int count = AVX2 ? std::popcount(mask) : bits_set(mask);
#pragma GCC unroll 4
        for (int k = 0; k < 4; ++k, mask &= mask - 1) {
            out[k] = distance + unsigned(std::countr_zero(mask | uint64_t(1) << 63));
        }
        for (int k = 4; k < count; ++k, mask &= mask - 1) {
            out[k] = distance + unsigned(std::countr_zero(mask));
        }
        out += count;
    }
    return uint64_t(out - begin);
}

// Appends the starts after the line feeds of the whole 64-byte groups at the front of
// a block read at `offset`; `done` gets the bytes scanned. False when memory runs out.
template <bool AVX2>
[[gnu::always_inline]] inline bool index_groups(const char* data, std::size_t bytes,
                                                uint64_t offset, OffsetTable& starts,
                                                std::size_t& done) {
    std::size_t i = 0;
    while (i + GROUP_BYTES <= bytes) {
        const uint64_t first = offset + i + 1;  // the start after a line feed at byte 0
        // The groups the current block surely holds, all near enough to its base.
        const uint64_t reach =
            starts.near_base() + UINT32_MAX - std::min(first, starts.near_base() + UINT32_MAX);
        const std::size_t groups = std::size_t(
            std::min<uint64_t>({(bytes - i) / GROUP_BYTES, starts.near_room_left() / GROUP_BYTES,
                                reach / GROUP_BYTES}));
        if (groups > 0) {
            uint32_t* out = starts.near_room(groups * GROUP_BYTES, first + groups * GROUP_BYTES);
            starts.commit(
                write_groups<AVX2>(data + i, groups, uint32_t(first - starts.near_base()), out));
            i += groups * GROUP_BYTES;
            continue;
        }
        // A new block, or one past 4 GiB: entry by entry.
        for (uint64_t mask = AVX2 ? line_feeds_avx2(data + i) : line_feeds_sse2(data + i);
             mask != 0; mask &= mask - 1) {
            if (!starts.append(first + unsigned(std::countr_zero(mask)))) return false;
        }
        i += GROUP_BYTES;
    }
    done = i;
    return true;
}

[[gnu::target("avx2,popcnt,bmi")]] bool index_groups_avx2(const char* data, std::size_t bytes,
                                                          uint64_t offset, OffsetTable& starts,
                                                          std::size_t& done) {
    return index_groups<true>(data, bytes, offset, starts, done);
}

bool index_groups_sse2(const char* data, std::size_t bytes, uint64_t offset, OffsetTable& starts,
                       std::size_t& done) {
    return index_groups<false>(data, bytes, offset, starts, done);
}

const auto index_groups_here = __builtin_cpu_supports("avx2") && __builtin_cpu_supports("popcnt") &&
                                       __builtin_cpu_supports("bmi")
                                   ? index_groups_avx2
                                   : index_groups_sse2;
#else
bool index_groups_here(const char*, std::size_t, uint64_t, OffsetTable&, std::size_t& done) {
    done = 0;
    return true;
}
#endif

}  // namespace

bool LineIndex::index_block(const char* data, std::size_t bytes) {
    std::size_t i = 0;
    if (!index_groups_here(data, bytes, size_, starts_, i)) return false;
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
    return read_blocks(fd, size, [this](const char* data, std::size_t bytes) {
        if (!index_block(data, bytes)) return false;
        size_ += bytes;
        return true;
    });
}

uint64_t LineIndex::start(uint64_t line) const {
    return starts_[line];
}

uint64_t LineIndex::end(uint64_t line) const {
    return line < line_feeds() ? start(line + 1) : size_;
}

}  // namespace viewer
