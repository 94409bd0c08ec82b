#include "platform/machine/trace.h"

#include <fcntl.h>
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

constexpr int NOT_OPENED = -2;

// Opened once per process; children open their own, so every process appends. A trace
// that cannot be opened stops the program; its own "exit" line then goes nowhere.
int trace_fd() {
    static int fd = NOT_OPENED;
    if (fd != NOT_OPENED) return fd;
    fd = ::open(trace_path(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0644);
    if (fd < 0) {
        fail_configuration(std::string("QUILLET_TRACE: cannot open ") + trace_path() + ": " +
                           std::strerror(errno));
    }
    return fd;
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
