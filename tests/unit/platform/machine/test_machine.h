// The process-wide machine for unit tests, put back to its start state by each call,
// with a backend that delivers nothing and counts the idles.
#pragma once

#include <cstdlib>

#include "platform/machine/backend.h"
#include "platform/machine/machine.h"

namespace testing_support {

class QuietBackend : public pc::Backend {
  public:
    int idles = 0;
    int suspended = 0, resumed = 0;
    uint64_t clock_ms = 0;

    void present(pc::Machine&) override {}
    void wait_events(pc::Machine&, int) override { ++idles; }
    void sleep(pc::Machine&, int ms) override { clock_ms += uint64_t(ms); }
    void tone(pc::Machine&, int, int ms) override { clock_ms += uint64_t(ms); }
    uint64_t now_ms() override { return clock_ms; }
    void suspend(pc::Machine&) override { ++suspended; }
    void resume(pc::Machine&) override { ++resumed; }
    void shutdown(pc::Machine&) override {}
};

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
    m.backend = std::make_unique<QuietBackend>();
    m.keyboard = {};
    m.mouse = pc::MouseDriver{};
    m.overrides = {};
    m.idle_wait = {};
    pc::set_text_mode(m.display);
    return m;
}

inline QuietBackend& quiet_backend() {
    return static_cast<QuietBackend&>(*pc::machine().backend);
}

}  // namespace testing_support
