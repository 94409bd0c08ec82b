// A machine for unit tests whose backend hands the program one input step at each
// idle, as a user acting slowly would.
#pragma once

#include <deque>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>

#include "unit/platform/machine/test_machine.h"

namespace testing_support {

// A program still waiting long after the last step ends the test instead of hanging it.
class StepBackend : public QuietBackend {
  public:
    std::deque<std::function<void()>> steps;
    int idles_after_last_step = 0;
    std::string clipboard_text;

    std::string clipboard() override { return clipboard_text; }

    void wait_events(pc::Machine& machine, int timeout_ms) override {
        QuietBackend::wait_events(machine, timeout_ms);
        if (steps.empty()) {
            if (++idles_after_last_step > 100) throw std::runtime_error("waits with no input");
            return;
        }
        auto step = std::move(steps.front());
        steps.pop_front();
        step();
    }
};

inline StepBackend& fresh_steps() {
    fresh_machine();
    auto backend = std::make_unique<StepBackend>();
    StepBackend& steps = *backend;
    pc::machine().backend = std::move(backend);
    return steps;
}

}  // namespace testing_support
