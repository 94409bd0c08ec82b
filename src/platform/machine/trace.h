// The QUILLET_TRACE file: every process appends a line per event.
#pragma once

#include <string>
#include <string_view>

namespace pc {

// True when QUILLET_TRACE names a file.
bool tracing();
// Opens the trace file now: one that cannot be opened stops the program at its start.
void open_trace();
// Appends one line (without its newline) to the trace file, if there is one.
void trace(std::string_view line);
// A CP437 string as the trace shows it: UTF-8 in quotes, with \" and \\ escaped.
std::string trace_quote(std::string_view cp437);

}  // namespace pc
