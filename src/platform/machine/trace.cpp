#include "platform/machine/trace.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>

#include "platform/machine/cp437.h"
#include "platform/machine/machine.h"

namespace pc {

namespace {

const char* trace_path() {
    const char* path = std::getenv("QUILLET_TRACE");
    return path && *path ? path : nullptr;
}

constexpr int NOT_OPENED = -2, GIVEN_UP = -1;
int trace_descriptor = NOT_OPENED;

// /dev/null takes a trace and keeps nothing, as a user who names it expects.
bool is_null_device(const struct stat& info) {
    struct stat null_device {};
    return S_ISCHR(info.st_mode) && stat("/dev/null", &null_device) == 0 &&
           info.st_rdev == null_device.st_rdev;
}

[[noreturn]] void not_a_regular_file(const char* path) {
    fail_configuration(std::string("QUILLET_TRACE: ") + path + " is not a regular file");
}

// A regular file (or /dev/null), opened without waiting: a pipe with no reader, a
// terminal or a device would block or lose lines.
int open_trace_file(const char* path) {
    int fd = ::open(path, O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC | O_NONBLOCK | O_NOCTTY, 0644);
    if (fd < 0 && errno == ENXIO) not_a_regular_file(path);  // a pipe with no reader
    if (fd < 0) {
        fail_configuration(std::string("QUILLET_TRACE: cannot open ") + path + ": " +
                           std::strerror(errno));
    }
    struct stat info {};
    if (fstat(fd, &info) != 0 || !(S_ISREG(info.st_mode) || is_null_device(info))) {
        ::close(fd);
        not_a_regular_file(path);
    }
    fcntl(fd, F_SETFL, fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    return fd;
}

// Opened once per process; children open their own, so every process appends. A trace
// that cannot be opened stops the program; its own "exit" line then goes nowhere.
int trace_fd() {
    if (trace_descriptor == NOT_OPENED) {
        trace_descriptor = GIVEN_UP;  // while it fails, nothing more is traced
        trace_descriptor = open_trace_file(trace_path());
    }
    return trace_descriptor;
}

// A trace that lost a line is no trace: the program stops, and traces nothing more.
[[noreturn]] void fail_trace_write(int error) {
    ::close(trace_descriptor);
    trace_descriptor = GIVEN_UP;
    fail_configuration(std::string("QUILLET_TRACE: cannot write ") + trace_path() + ": " +
                       std::strerror(error));
}

}  // namespace

bool tracing() {
    return trace_path() != nullptr;
}

void open_trace() {
    if (tracing()) trace_fd();
}

void trace(std::string_view line) {
    if (!tracing()) return;
    // One write per line: O_APPEND keeps lines of several processes whole.
    std::string text(line);
    text += '\n';
    int fd = trace_fd();
    if (fd < 0) return;
    ssize_t written;
    do {
        written = ::write(fd, text.data(), text.size());
    } while (written < 0 && errno == EINTR);
    if (written < 0) fail_trace_write(errno);
    if (std::size_t(written) < text.size()) fail_trace_write(ENOSPC);
}

std::string trace_quote(std::string_view cp437) {
    std::string out = "\"";
    for (unsigned char code : cp437) {
        if (code == '"' || code == '\\') out += '\\';
        append_utf8(out, code == 0 ? U' ' : cp437_to_unicode(code));
    }
    out += '"';
    return out;
}

}  // namespace pc
