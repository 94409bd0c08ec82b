// The viewer's command line: token, document path, repeat delay, "/B".
#pragma once

#include <string>
#include <string_view>

namespace viewer {

// The start-up failures, in the order they are checked; each has its message and
// exit code.
enum class StartError { none, parameters, token, document, memory };

struct Options {
    std::string document;
    int repeat_delay_ms = 0;
    // Console output through BIOS calls; the same cells are written either way here.
    bool bios_output = false;
};

inline constexpr int MAX_REPEAT_DELAY_MS = 2000;

// Checks the argument count and the token and reads the optional arguments.
StartError parse_options(int argc, const char* const* argv, Options& options);
// Decimal text read as a long integer (leading blanks, optional sign, digits), clamped
// to 0 .. 2,000.
int parse_repeat_delay(std::string_view text);
// The base name and extension of a path as passed ("C:\\DOC\\Manual.Doc" -> "Manual.Doc").
std::string status_name(std::string_view path);

// The message of a start-up failure and the process exit code that goes with it.
std::string_view start_error_message(StartError error);
int start_error_exit_code(StartError error);

}  // namespace viewer
