// The calculator's start-up in the text screen: probes, report lines, notices.
#pragma once

#include "shell/command_line.h"

namespace shell {

void report_success();
void report_failure();
void print_usage();
// After the processor check: coprocessor, adapter, handlers, mouse, switches, the
// memory warning, then the title menu or what the switches ask for. 1 after a failed
// check (the screen is left as it is), 0 otherwise.
int shell_main(const CommandLine& command_line);

}  // namespace shell
