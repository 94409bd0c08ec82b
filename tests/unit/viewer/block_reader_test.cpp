/*
 * Runs read_blocks over real temporary files and checks what reaches its callback: the bytes,
 * their order, the block sizes and the return value. Each file is written first, then opened
 * through OpenFile, which holds the descriptor until the end of its scope.
 */
#include "viewer/block_reader.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <string>
#include <vector>

#include "unit/viewer/doc_file.h"

namespace viewer {
namespace {

// Bytes that differ at every offset a block could start at.
std::string patterned(std::size_t bytes) {
    // 131 is odd, so i * 131 alone repeats every 256 bytes. The i / 4093 term shifts the values by
    // one every 4093 bytes, which tells apart blocks that would otherwise look the same.
    std::string text(bytes, '\0');
    for (std::size_t i = 0; i < bytes; ++i) text[i] = char(i * 131 + i / 4093);
    return text;
}

class OpenFile {
  public:
    explicit OpenFile(const std::string& path) : fd_(::open(path.c_str(), O_RDONLY)) {}
    ~OpenFile() { ::close(fd_); }
    int fd() const { return fd_; }

  private:
    int fd_;
};

TEST(BlockReaderTest, HandsOverTheBytesInOrderInWholeBlocks) {
    struct Case {
        std::size_t file_bytes;
        uint64_t asked;
    };
    const std::vector<Case> cases = {
        {0, 0},
        {10, 10},
        {READ_BLOCK_BYTES, READ_BLOCK_BYTES},
        {READ_BLOCK_BYTES + 1, READ_BLOCK_BYTES + 1},
        {7 * READ_BLOCK_BYTES + 12345, 7 * READ_BLOCK_BYTES + 12345},
        {9 * READ_BLOCK_BYTES, 9 * READ_BLOCK_BYTES},
        {5 * READ_BLOCK_BYTES + 3, 2 * READ_BLOCK_BYTES + 7},  // no further than asked
        {3 * READ_BLOCK_BYTES + 5, 40 * READ_BLOCK_BYTES},     // the file ends first
    };
    for (const Case& c : cases) {
        const std::string text = patterned(c.file_bytes);
        OpenFile file(write_doc_file("blocks.doc", text));
        std::string seen;
        std::vector<std::size_t> sizes;
        EXPECT_TRUE(read_blocks(file.fd(), c.asked, [&](const char* data, std::size_t bytes) {
            seen.append(data, bytes);
            sizes.push_back(bytes);
            return true;
        }));
        const std::size_t expected = std::min<uint64_t>(c.file_bytes, c.asked);
        EXPECT_TRUE(seen == text.substr(0, expected)) << c.file_bytes << " of " << c.asked;
        // The last block may be short. Writing k + 1 < size() keeps the empty file out of the
        // loop, where size() - 1 would wrap round.
        for (std::size_t k = 0; k + 1 < sizes.size(); ++k) EXPECT_EQ(sizes[k], READ_BLOCK_BYTES);
    }
}

TEST(BlockReaderTest, StopsWhenTheTakerSaysSo) {
    OpenFile file(write_doc_file("stop.doc", patterned(20 * READ_BLOCK_BYTES)));
    for (int wanted : {1, 2, 5}) {
        int taken = 0;
        // The callback's false ends the reading and becomes the result. With wanted = 2 it answers
        // true, then false, and must not be called a third time.
        EXPECT_FALSE(read_blocks(file.fd(), 20 * READ_BLOCK_BYTES,
                                 [&](const char*, std::size_t) { return ++taken < wanted; }));
        EXPECT_EQ(taken, wanted);
    }
}

TEST(BlockReaderTest, UnreadableFileGivesNothing) {
    int taken = 0;
    // A descriptor that cannot be read counts as the end of the file, so the result is still true.
    EXPECT_TRUE(read_blocks(-1, 3 * READ_BLOCK_BYTES, [&](const char*, std::size_t) {
        ++taken;
        return true;
    }));
    EXPECT_EQ(taken, 0);
}

}  // namespace
}  // namespace viewer
