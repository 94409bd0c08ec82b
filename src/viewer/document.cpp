#include "viewer/document.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "platform/dos/files.h"

namespace viewer {

Document::~Document() {
    close();
}

bool Document::open(const std::string& path) {
    close();
    fd_ = pc::open_regular_file(path);
    if (fd_ < 0) return false;
    struct stat info {};
    const off_t end = ::lseek(fd_, 0, SEEK_END);
    if (::fstat(fd_, &info) != 0 || !S_ISREG(info.st_mode) || end < 0) {
        close();
        return false;
    }
    size_ = uint64_t(end);
    ::lseek(fd_, 0, SEEK_SET);
    return true;
}

bool Document::index() {
    return lines_.build(fd_, size_);
}

void Document::close() {
    if (fd_ >= 0) ::close(fd_);
    fd_ = -1;
}

std::string Document::chunk_at(uint64_t offset) const {
    char buffer[CHUNK_BYTES];
    ssize_t got;
    do {
        got = ::pread(fd_, buffer, CHUNK_BYTES, off_t(offset));
    } while (got < 0 && errno == EINTR);
    if (got <= 0) return {};
    std::string_view chunk(buffer, std::size_t(got));
    const std::size_t line_feed = chunk.find('\n');
    return std::string(
        chunk.substr(0, line_feed == std::string_view::npos ? chunk.size() : line_feed + 1));
}

}  // namespace viewer
