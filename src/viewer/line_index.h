// Where each line of the document starts. Only these offsets are kept in memory,
// never the text; offsets are 64-bit, so documents past 4 GiB work.
#pragma once

#include <cstdint>

#include "viewer/offset_table.h"

namespace viewer {

class LineIndex {
  public:
    // Reads the first `size` bytes of the open file from its start in one pass and
    // records the offset after every line feed. False when memory for the index runs
    // out. A file shorter than `size` is indexed as far as it goes.
    bool build(int fd, uint64_t size);

    // S: the bytes indexed.
    uint64_t size() const { return size_; }
    // N: the number of line feeds; the lines are 0 .. N, line N being the text after
    // the last line feed.
    uint64_t line_feeds() const { return starts_.size() - 1; }
    uint64_t start(uint64_t line) const;
    // Where the line ends: the next line's start, or S for line N.
    uint64_t end(uint64_t line) const;
    // True when text follows the last line feed (the document does not end with one).
    bool last_line_open() const { return start(line_feeds()) < size_; }
    // The lines that hold text or end with a line feed: N, plus the open last line.
    uint64_t line_count() const { return line_feeds() + (last_line_open() ? 1 : 0); }

  private:
    // Records the line starts after the line feeds of one block read at offset size_.
    bool index_block(const char* data, std::size_t bytes);

    OffsetTable starts_;
    uint64_t size_ = 0;
};

}  // namespace viewer
