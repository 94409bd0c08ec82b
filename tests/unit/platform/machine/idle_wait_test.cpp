// How long the polls of a waiting program may block: until an event, except right
// after input and while the program watches the clock.
#include "platform/machine/idle_wait.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/machine/bios.h"
#include "platform/machine/keys.h"
#include "platform/machine/machine.h"
#include "platform/mouse/driver.h"
#include "unit/platform/machine/test_machine.h"

namespace {

using pc::IdleWait;

TEST(IdleWaitTest, TimeoutsFollowInputAndTheClock) {
    struct Case {
        std::string what;
        std::string steps;  // i: input arrives, c: the clock is read, w: a poll waits
        std::vector<int> timeouts;
    };
    constexpr int E = IdleWait::UNTIL_EVENT;
    constexpr int C = IdleWait::CLOCK_WAIT_MS;
    const std::vector<Case> cases = {
        {"nothing happens", "www", {E, E, E}},
        {"input", "iwwwwwwwwww", {0, 0, 0, 0, 0, 0, 0, 0, E, E}},
        {"input again before the quick polls are over",
         "iwwwiwwwwwwwwww",
         {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, E, E}},
        {"the clock read between polls", "cwcwww", {C, C, E, E}},
        {"input while the clock is watched", "ciwwwwwwwwww", {0, 0, 0, 0, 0, 0, 0, 0, C, E}},
    };
    for (const Case& c : cases) {
        IdleWait wait;
        std::vector<int> timeouts;
        for (char step : c.steps) {
            if (step == 'i') wait.input_arrived();
            if (step == 'c') wait.clock_read();
            if (step == 'w') timeouts.push_back(wait.next_timeout());
        }
        EXPECT_EQ(timeouts, c.timeouts) << c.what;
    }
}

// Records what each wait was allowed; the first wait brings a key when asked to.
class RecordingBackend : public testing_support::QuietBackend {
  public:
    explicit RecordingBackend(bool first_brings_key) : first_brings_key_(first_brings_key) {}
    std::vector<int> timeouts;
    void wait_events(pc::Machine& machine, int timeout_ms) override {
        QuietBackend::wait_events(machine, timeout_ms);
        timeouts.push_back(timeout_ms);
        if (first_brings_key_ && timeouts.size() == 1) pc::post_key(*pc::stroke_from_name("a"));
    }

  private:
    bool first_brings_key_;
};

RecordingBackend& use_recording_backend(bool first_brings_key) {
    pc::Machine& m = testing_support::fresh_machine();
    auto backend = std::make_unique<RecordingBackend>(first_brings_key);
    RecordingBackend& recording = *backend;
    m.backend = std::move(backend);
    return recording;
}

TEST(IdleWaitTest, AKeyThatCameDuringAMousePollReachesTheKeyPollWithoutSleep) {
    RecordingBackend& recording = use_recording_backend(true);
    pc::mouse_reset();
    int buttons = 0, x = 0, y = 0;
    // A viewer's loop: both buttons, then the keyboard.
    bool key = false;
    for (int pass = 0; pass < 3 && !key; ++pass) {
        pc::mouse_presses(1, buttons, x, y);
        pc::mouse_presses(0, buttons, x, y);
        key = pc::bios_key_ready();
    }
    ASSERT_TRUE(pc::bios_key_ready());
    ASSERT_GE(recording.timeouts.size(), 2u);
    EXPECT_EQ(recording.timeouts.front(), IdleWait::UNTIL_EVENT);
    for (std::size_t k = 1; k < recording.timeouts.size(); ++k) EXPECT_EQ(recording.timeouts[k], 0);
}

TEST(IdleWaitTest, ReadingTheClockKeepsTheWaitsShort) {
    RecordingBackend& recording = use_recording_backend(false);
    pc::now_ms();
    pc::idle();
    pc::idle();
    EXPECT_EQ(recording.timeouts,
              (std::vector<int>{IdleWait::CLOCK_WAIT_MS, IdleWait::UNTIL_EVENT}));
}

}  // namespace
