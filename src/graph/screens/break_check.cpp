#include "graph/screens/break_check.h"

#include <chrono>

#include "platform/machine/events.h"
#include "ui/break_handler.h"

namespace graph {

namespace {

constexpr auto EVENT_INTERVAL = std::chrono::milliseconds(5);
// The clock is read once in this many calls.
constexpr unsigned CALLS_PER_CLOCK_READ = 256;

void take_events_now_and_then() {
    static unsigned calls = 0;
    static auto last = std::chrono::steady_clock::now();
    if (++calls % CALLS_PER_CLOCK_READ != 0) return;
    const auto now = std::chrono::steady_clock::now();
    if (now - last < EVENT_INTERVAL) return;
    last = now;
    pc::take_waiting_events();
}

}  // namespace

bool break_cancelled() {
    take_events_now_and_then();
    return ui::break_pending && ui::break_poll() == 1;
}

}  // namespace graph
