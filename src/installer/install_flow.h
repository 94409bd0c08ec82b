// The steps of the install program: processor check, destination prompt, the copy,
// and the success box or the failure report.
#pragma once

#include <optional>
#include <string>

namespace installer {

// False when the user declines to go on with a processor below the 80286.
bool processor_accepted();
// The typed destination; nothing after Esc.
std::optional<std::string> ask_destination();
void show_success(const std::string& destination);
void report_failure(int result);
// The message of a copy result (the line end included).
std::string result_message(int result);

}  // namespace installer
