// Program execution (interrupt 21h function 4Bh): runs a child program and waits.
#pragma once

#include <string>
#include <vector>

namespace pc {

// Runs host_program (a host path, or a bare name searched on PATH) with args, the
// first of them the program name as passed (argv[0]), and waits for it without
// spinning. The backend gives the screen to the child
// meanwhile, and a scripted run's child reads on in the same script. Traced as
// exec "ARG" ... Returns the child's exit code (128 + the signal when a
// signal ended it), or -1 with the system's reason in error_message when it cannot
// be started.
int dos_exec(const std::string& host_program, const std::vector<std::string>& args,
             std::string& error_message);

}  // namespace pc
