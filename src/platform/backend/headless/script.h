// The test script of headless runs: one event a line (key, text, move, down, up,
// click, wait, snap; "#" starts a comment), read straight from a file descriptor
// that a parent and its child programs share.
#pragma once

#include <sys/types.h>

#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "platform/machine/machine.h"

namespace pc {

struct KeyStep {
    KeyStroke stroke;
};
struct MoveStep {
    int x, y;
};
struct ButtonStep {
    int button;  // 0 left, 1 right
    bool down;
};
struct WaitStep {
    int ms;
};
struct SnapStep {
    std::string name;
};
// One thing the script does; a line gives none (blank, comment), one, or several
// (text: a key per character; click: move, press, release).
using ScriptStep = std::variant<KeyStep, MoveStep, ButtonStep, WaitStep, SnapStep>;

struct ParsedLine {
    std::vector<ScriptStep> steps;
    std::string error;  // empty for a good line
};

ParsedLine parse_script_line(std::string_view line);

// Reads the script a line at a time with read(2) and never beyond the line it
// returns, so that the shared file offset is always just after what this process
// has taken.
class ScriptReader {
  public:
    explicit ScriptReader(int fd);
    // The next line without its end of line; nothing at the end of the script.
    std::optional<std::string> next_line();
    // The number of the line last returned, counted from the start of the file.
    int line_number() const;

  private:
    int fd_;
    off_t line_start_ = 0;
};

}  // namespace pc
