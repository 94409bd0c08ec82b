// What the platform's own modules share about the machine, beyond machine.h.
#pragma once

#include <cstdlib>
#include <string>

#include "platform/machine/machine.h"

namespace pc {

// An environment variable's value; empty when it is not set.
inline std::string environment(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "";
}

// The machine if it has been built, else null (so that modules working on a plain
// Display, as tests do, never build one).
Machine* existing_machine();

// Tells the mouse driver that the video mode changed: its ranges become the new
// screen's and the pointer stays inside them.
void mouse_mode_changed(MouseDriver& mouse, const Display& display);

}  // namespace pc
