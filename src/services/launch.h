// Running the manual viewer as a child program.
#pragma once

#include <string>

namespace services {

// Starts the viewer on the manual and waits for it. False with the system's message
// when it cannot be started; otherwise its exit code in exit_code.
bool run_viewer(std::string& error, int* exit_code = nullptr);
// From graphics: text mode, the viewer, then graphics, palette and mouse again.
void launch_manual();

}  // namespace services
