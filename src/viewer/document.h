// The document on disk: open for reading as raw bytes for the whole run, its line
// index, and the chunks the screen rows are read in.
#pragma once

#include <cstdint>
#include <string>

#include "viewer/line_index.h"

namespace viewer {

// A chunk: what a line read with a 90-byte buffer returns, up to 89 bytes or through
// the next line feed.
inline constexpr std::size_t CHUNK_BYTES = 89;

class Document {
  public:
    Document() = default;
    Document(const Document&) = delete;
    Document& operator=(const Document&) = delete;
    ~Document();

    // False unless the path names a regular file that can be read.
    bool open(const std::string& path);
    // Indexes the lines; false when memory runs out.
    bool index();
    void close();

    const LineIndex& lines() const { return lines_; }
    // The chunk at a byte offset; empty at or past the end, or when reading fails.
    std::string chunk_at(uint64_t offset) const;

  private:
    int fd_ = -1;
    uint64_t size_ = 0;
    LineIndex lines_;
};

}  // namespace viewer
