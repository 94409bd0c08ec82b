// The process-wide machine for unit tests: headless, without a script, and put back
// to its start state by each call. Tests must not wait for input with nothing
// posted: an idle without a script ends the process as a used-up script does.
#pragma once

#include <cstdlib>

#include "platform/machine/machine.h"

namespace testing_support {

inline pc::Machine& fresh_machine() {
    static const bool environment_set = [] {
        for (const char* name : {"QUILLET_SCRIPT", "QUILLET_SCRIPT_FD", "QUILLET_TRACE",
                                 "QUILLET_MACHINE", "QUILLET_SNAPSHOTS"}) {
            unsetenv(name);
        }
        setenv("QUILLET_VIDEO", "headless", 1);
        return true;
    }();
    (void)environment_set;
    pc::Machine& m = pc::machine();
    m.keyboard = {};
    m.mouse = pc::MouseDriver{};
    m.overrides = {};
    pc::set_text_mode(m.display);
    return m;
}

}  // namespace testing_support
