/*
 * Checks how a document is cut into lines, from hand-written texts to generated ones of several
 * megabytes. Indexed opens and then indexes a temporary file, and the tests compare the resulting
 * LineIndex with starts worked out while the text was built. The last two tests turn to Document
 * itself: which paths it opens and where its chunks end.
 */
#include "viewer/line_index.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <vector>

#include "unit/viewer/doc_file.h"

namespace viewer {
namespace {

struct Indexed {
    Document document;
    explicit Indexed(const std::string& text, const std::string& name = "index.doc") {
        // EXPECT is used because the ASSERT macros return from the function, which a constructor
        // does not allow. Opening comes before indexing, and lines() refers into the member, so it
        // must not outlive this object.
        EXPECT_TRUE(document.open(write_doc_file(name, text)));
        EXPECT_TRUE(document.index());
    }
    const LineIndex& lines() const { return document.lines(); }
};

TEST(LineIndexTest, TableOfDocuments) {
    struct Case {
        std::string text;
        uint64_t feeds;
        std::vector<uint64_t> starts;
        bool open;
        uint64_t count;
    };
    // There is one more start than there are line feeds. A text ending in a feed has its last
    // start at the text's size and no open line; "a\nbc" has one feed, starts 0 and 2, and an open
    // second line, so it counts two. The last text gives its length because it contains zero
    // bytes.
    const std::vector<Case> cases = {
        {"", 0, {0}, false, 0},
        {"abc", 0, {0}, true, 1},
        {"a\nb\n", 2, {0, 2, 4}, false, 2},
        {"a\nbc", 1, {0, 2}, true, 2},
        {"a\r\nb\r\n", 2, {0, 3, 6}, false, 2},
        {"\n\n\n", 3, {0, 1, 2, 3}, false, 3},
        {std::string("x\0y\n\0", 5), 1, {0, 4}, true, 2},
    };
    for (const Case& c : cases) {
        Indexed doc(c.text);
        const LineIndex& lines = doc.lines();
        EXPECT_EQ(lines.size(), c.text.size());
        // A wrong count ends the test here, before start(k) is asked for lines the index does not
        // have.
        ASSERT_EQ(lines.line_feeds(), c.feeds) << testing::PrintToString(c.text);
        for (uint64_t k = 0; k < c.starts.size(); ++k) EXPECT_EQ(lines.start(k), c.starts[k]);
        EXPECT_EQ(lines.end(c.feeds), c.text.size());
        EXPECT_EQ(lines.last_line_open(), c.open);
        EXPECT_EQ(lines.line_count(), c.count);
    }
}

TEST(LineIndexTest, ManyLinesAcrossBlocksAndReadBuffers) {
    // Lines of 1 to 300 bytes: line feeds land on every read-block boundary case.
    std::string text;
    std::vector<uint64_t> starts{0};
    for (int k = 0; text.size() < (3u << 20); ++k) {
        text.append(std::size_t(k % 300), 'a' + char(k % 26));
        text += '\n';
        starts.push_back(text.size());
    }
    Indexed doc(text, "many.doc");
    // The start at 0 has no line feed before it, hence the minus one.
    ASSERT_EQ(doc.lines().line_feeds(), starts.size() - 1);
    for (uint64_t k = 0; k < starts.size(); ++k) ASSERT_EQ(doc.lines().start(k), starts[k]) << k;
}

TEST(LineIndexTest, ShortLinesFillSeveralBlocksOfTheTable) {
    // Lines of 0 to 9 bytes: many line feeds in a group, and table blocks filling up
    // in the middle of a read block.
    std::string text;
    std::vector<uint64_t> starts{0};
    for (int k = 0; starts.size() < 300000; ++k) {
        text.append(std::size_t(k % 10), 'a' + char(k % 26));
        text += '\n';
        starts.push_back(text.size());
    }
    Indexed doc(text, "short-lines.doc");
    ASSERT_EQ(doc.lines().line_feeds(), starts.size() - 1);
    for (uint64_t k = 0; k < starts.size(); ++k) ASSERT_EQ(doc.lines().start(k), starts[k]) << k;
}

TEST(LineIndexTest, LineOfSeveralMegabytes) {
    std::string text(5u << 20, 'x');
    text += "\nend\n";
    Indexed doc(text, "long.doc");
    EXPECT_EQ(doc.lines().line_feeds(), 2u);
    EXPECT_EQ(doc.lines().start(1), (5u << 20) + 1);
}

TEST(LineIndexTest, FileShorterThanExpectedIsIndexedAsFarAsItGoes) {
    const std::string path = write_doc_file("short.doc", "a\nb\nc");
    const int fd = ::open(path.c_str(), O_RDONLY);
    ASSERT_GE(fd, 0);
    LineIndex lines;
    EXPECT_TRUE(lines.build(fd, 1000));
    EXPECT_EQ(lines.size(), 5u);
    EXPECT_EQ(lines.line_feeds(), 2u);
    // The same descriptor is read again without a seek, so build must begin at the start of the
    // file and replace the earlier result. The first three bytes, "a\nb", hold one feed.
    EXPECT_TRUE(lines.build(fd, 3));  // and no further than asked
    EXPECT_EQ(lines.line_feeds(), 1u);
    EXPECT_EQ(lines.size(), 3u);
    ::close(fd);
}

TEST(DocumentTest, OnlyReadableRegularFilesOpen) {
    Document document;
    EXPECT_FALSE(document.open(testing::TempDir()));
    EXPECT_FALSE(document.open(testing::TempDir() + "/no-such.doc"));
    // A device can be opened and read without end, so the kind of file has to be checked as well.
    // The same Document must still open a good file after these three failures.
    EXPECT_FALSE(document.open("/dev/zero"));
    EXPECT_TRUE(document.open(write_doc_file("ok.doc", "x")));
}

TEST(DocumentTest, ChunksStopAfterALineFeedOrAt89Bytes) {
    Indexed doc("short\n" + std::string(200, 'y') + "\n", "chunk.doc");
    EXPECT_EQ(doc.document.chunk_at(0), "short\n");
    EXPECT_EQ(doc.document.chunk_at(2), "ort\n");
    EXPECT_EQ(doc.document.chunk_at(6), std::string(89, 'y'));
    // The text is 6 + 200 + 1 = 207 bytes long. From 156 there are 50 letters left and then the
    // feed; 207 is the end itself.
    EXPECT_EQ(doc.document.chunk_at(6 + 150), std::string(50, 'y') + "\n");
    EXPECT_EQ(doc.document.chunk_at(207), "");
    EXPECT_EQ(doc.document.chunk_at(1u << 30), "");
}

}  // namespace
}  // namespace viewer
