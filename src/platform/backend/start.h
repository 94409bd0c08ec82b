// A program's start: the settings of the screen checked, the backend chosen and
// installed in the machine.
#pragma once

#include <string>

namespace pc {

// The first call of each program entry: names the program ("quillet", "Tamo",
// "install"), which chooses its default backend and names its exit snapshot, checks
// QUILLET_SVGA, QUILLET_SCALE and QUILLET_TRACE, and installs the backend QUILLET_VIDEO
// chooses. From then on every way the process ends (return from main, exit,
// terminate) writes the exit snapshot of a headless run, the "exit CODE" trace line,
// and shuts the backend down. A run that only prints (a usage text) needs no screen:
// with neither a display nor a terminal it still prints to standard output.
enum class ScreenUse { interactive, prints_only };
void start_program(const std::string& name, int argc, char** argv,
                   ScreenUse use = ScreenUse::interactive);

}  // namespace pc
