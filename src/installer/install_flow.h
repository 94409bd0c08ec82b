// The steps of the install program: processor check, destination prompt, the copy,
// and the success box or the failure report.
#pragma once

#include <optional>
#include <string>

namespace installer {

// False when the user declines to go on with a processor below the 80286.
bool processor_accepted();
// The shell sees 0 only when the product was installed completely.
inline constexpr int EXIT_INSTALLED = 0;
inline constexpr int EXIT_NOT_INSTALLED = 1;

// The typed destination; nothing after Esc.
std::optional<std::string> ask_destination();
// "~" at the start of a destination is the user's home folder.
std::string with_home_folder(const std::string& destination);
void show_success(const std::string& destination);
// The report, with a line that names the host path and the system's reason.
void report_failure(int result);
// The message of a copy result (the line end included).
std::string result_message(int result);

}  // namespace installer
