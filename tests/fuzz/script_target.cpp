// Headless test scripts: every line parses to a clear error or to steps in range, and
// the reader hands out each line of the file once, numbered as the file counts it.
#include <sys/mman.h>
#include <unistd.h>

#include <cstdint>
#include <string>
#include <string_view>
#include <variant>

#include "fuzz_check.h"
#include "platform/backend/headless/script.h"

namespace {

constexpr int MAX_WAIT_MS = 24 * 3600 * 1000;

struct StepInRange {
    void operator()(const pc::KeyStep&) const {}
    void operator()(const pc::MoveStep& s) const {
        fuzz::check(s.x >= -32768 && s.x <= 32767 && s.y >= -32768 && s.y <= 32767,
                    "move outside 16 bits");
    }
    void operator()(const pc::ButtonStep& s) const {
        fuzz::check(s.button == 0 || s.button == 1, "button not left or right");
    }
    void operator()(const pc::WaitStep& s) const {
        fuzz::check(s.ms >= 0 && s.ms <= MAX_WAIT_MS, "wait out of range");
    }
    void operator()(const pc::SnapStep& s) const {
        fuzz::check(!s.name.empty(), "snapshot without a name");
        fuzz::check(s.name.find('/') == std::string::npos, "snapshot name leaves its folder");
    }
};

void check_line(std::string_view line) {
    const pc::ParsedLine parsed = pc::parse_script_line(line);
    if (!parsed.error.empty()) {
        fuzz::check(parsed.steps.empty(), "steps beside an error");
        return;
    }
    for (const pc::ScriptStep& step : parsed.steps) std::visit(StepInRange{}, step);
}

// The file as the reader sees it: a line per line feed, and a last unended line.
void check_reader(std::string_view text) {
    const int fd = memfd_create("script", 0);
    if (fd < 0) fuzz::fail("no memory file");
    if (write(fd, text.data(), text.size()) != ssize_t(text.size())) fuzz::fail("write");
    lseek(fd, 0, SEEK_SET);
    pc::ScriptReader reader(fd);
    std::size_t at = 0;
    int number = 1;
    while (std::optional<std::string> line = reader.next_line()) {
        const std::size_t end = std::min(text.find('\n', at), text.size());
        fuzz::check(*line == text.substr(at, end - at), "line differs from the file");
        fuzz::check(reader.line_number() == number, "line number differs from the file");
        check_line(*line);
        at = end + 1;
        ++number;
    }
    fuzz::check(at >= text.size(), "reader stopped before the end");
    close(fd);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    if (size > 4096) return 0;  // the reader takes a byte a read
    check_reader(std::string_view(reinterpret_cast<const char*>(data), size));
    return 0;
}
