/*
 * Follows a break key from the moment it is posted until a poll answers it. Posting one sets
 * ui::break_pending, and break_poll later turns that into 0 to carry on or 1 to cancel, asking the
 * user first while a computation is in progress. The handlers and the three flags are global, so
 * the fixture sets them up and puts them back around each test. Keys for the message come from the
 * step backend's queue, one at each idle.
 */
#include "ui/break_handler.h"

#include <gtest/gtest.h>

#include "platform/gfx/graphics.h"
#include "platform/machine/keys.h"
#include "ui/input.h"
#include "unit/ui/step_backend.h"

namespace {

using testing_support::fresh_steps;
using testing_support::StepBackend;

class BreakHandlerTest : public ::testing::Test {
  protected:
    void SetUp() override {
        fresh_steps();
        reset_flags();
        ui::install_break_handlers();
    }
    // A break left pending would interrupt the next test's waits.
    void TearDown() override {
        ui::remove_break_handlers();
        reset_flags();
    }
    static void reset_flags() {
        ui::break_pending = 0;
        ui::break_enabled = 1;
        ui::computation_in_progress = 0;
    }

    // The cast holds because SetUp has fresh_steps put a StepBackend into the machine.
    static StepBackend& steps() { return static_cast<StepBackend&>(*pc::machine().backend); }
    // The result is dereferenced unchecked, so name has to be one that stroke_from_name knows.
    static void press(const char* name) { pc::post_key(*pc::stroke_from_name(name)); }
};

TEST_F(BreakHandlerTest, BreakKeysAreSwallowedWithABeep) {
    for (const char* name : {"Ctrl+C", "Ctrl+Break", "Alt+PgDn"}) {
        ui::break_pending = 0;
        // The backend's clock moves on while the speaker sounds, so the difference is the length
        // of the beep.
        uint64_t before = steps().clock_ms;
        press(name);
        EXPECT_EQ(ui::break_pending, 1) << name;
        EXPECT_EQ(steps().clock_ms - before, 20u) << name;  // 1000 Hz for 20 ms
        EXPECT_TRUE(pc::machine().keyboard.buffer.empty()) << name;
    }
}

TEST_F(BreakHandlerTest, ScrollLockWithoutThePrefixIsNoBreak) {
    pc::KeyStroke old_keyboard_break{0, 0x46, false, pc::SHIFT_CTRL};
    pc::post_key(old_keyboard_break);
    EXPECT_EQ(ui::break_pending, 0);
    press("c");
    press("Alt+X");
    EXPECT_EQ(ui::break_pending, 0);
    // Three strokes were posted and two are buffered: the Ctrl stroke with scan code 46h sets no
    // flag and leaves no key either.
    EXPECT_EQ(pc::machine().keyboard.buffer.size(), 2u);
}

TEST_F(BreakHandlerTest, PollCancelsAtOnceOutsideAComputation) {
    EXPECT_EQ(ui::break_poll(), 0);  // nothing pending
    ui::break_pending = 1;
    ui::break_enabled = 0;
    EXPECT_EQ(ui::break_poll(), 0);  // disabled: stays pending
    EXPECT_EQ(ui::break_pending, 1);
    ui::break_enabled = 1;
    EXPECT_EQ(ui::break_poll(), 1);
    EXPECT_EQ(ui::break_pending, 0);
}

TEST_F(BreakHandlerTest, DuringAComputationTheSystemMessageAsks) {
    int driver = gfx::VGA, mode = gfx::VGAHI;
    gfx::initgraph(driver, mode, "");
    // Row 200 gets changing colours so that a background put back wrongly there shows in the
    // comparison below.
    for (int x = 0; x < 640; ++x) gfx::putpixel(x, 200, x % 16);
    std::vector<uint8_t> before = pc::machine().display.pixels;
    // Keys are read until one is an answer, in either case of the letter: in "xr" the x is passed
    // over and r resumes with 0, in "qC" the q is passed over and C cancels with 1.
    struct Case {
        const char* keys;
        int answer;
    } cases[] = {{"xr", 0}, {"R", 0}, {"qC", 1}, {"c", 1}};
    for (const Case& c : cases) {
        ui::break_pending = 1;
        ui::computation_in_progress = 1;
        for (const char* k = c.keys; *k; ++k) {
            char key = *k;
            steps().steps.push_back([key] { pc::post_key(pc::stroke_for_char(uint8_t(key))); });
        }
        bool box_seen = false;
        // Goes to the front of the queue to run at the first idle, when the message is open and no
        // answer has been given.
        steps().steps.push_front([&] { box_seen = pc::machine().display.pixels != before; });
        EXPECT_EQ(ui::break_poll(), c.answer) << c.keys;
        EXPECT_TRUE(box_seen) << c.keys;
        EXPECT_EQ(pc::machine().display.pixels, before) << c.keys;
        EXPECT_EQ(ui::break_enabled, 1);
    }
}

TEST_F(BreakHandlerTest, BreakWhileTheMessageIsOpenWaitsForTheNextPoll) {
    int driver = gfx::VGA, mode = gfx::VGAHI;
    gfx::initgraph(driver, mode, "");
    ui::break_pending = 1;
    ui::computation_in_progress = 1;
    steps().steps.push_back([] { press("Ctrl+C"); });
    steps().steps.push_back([] { press("r"); });
    EXPECT_EQ(ui::break_poll(), 0);
    // The r answered the message; the Ctrl+C before it set the flag again, and that break is still
    // there for the next poll.
    EXPECT_EQ(ui::break_pending, 1);
}

}  // namespace
