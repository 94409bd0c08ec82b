/*
 * Posts mouse movements and button changes to the driver and reads them back through the calls a
 * program would make. The posted events update the shared machine's mouse state; the calls report
 * that state, and some also clear counts or flags. Each test starts from a reset driver in 640 x
 * 480 graphics, because the reset fits the pointer's range and centre to the current mode.
 */
#include <gtest/gtest.h>

#include "platform/machine/machine.h"
#include "platform/mouse/driver.h"
#include "unit/platform/machine/test_machine.h"

namespace {

using namespace pc;

class MouseDriverTest : public ::testing::Test {
  protected:
    void SetUp() override {
        set_graphics_mode(m.display, 640, 480);
        // A failure here keeps the test body from running. The 2 is the number of buttons.
        ASSERT_EQ(mouse_reset(), 2);
    }
    Machine& m = testing_support::fresh_machine();
    // Start at -1, a value that no test expects, so an output that a call leaves unwritten is
    // noticed.
    int buttons = -1, x = -1, y = -1;
};

TEST_F(MouseDriverTest, ShowAndHideCountLikeARealDriver) {
    EXPECT_FALSE(m.mouse.pointer_shown());
    mouse_show();
    EXPECT_TRUE(m.mouse.pointer_shown());
    mouse_show();  // the counter stops at 0
    // The level goes from -1 after the reset to 0 and stays there at the second show, so this
    // single hide is enough. The next hide makes it -2, and it then takes two shows to bring the
    // pointer back.
    mouse_hide();
    EXPECT_FALSE(m.mouse.pointer_shown());
    mouse_hide();
    mouse_show();
    EXPECT_FALSE(m.mouse.pointer_shown());
    mouse_show();
    EXPECT_TRUE(m.mouse.pointer_shown());
}

TEST_F(MouseDriverTest, PressesAreCountedUntilRead) {
    post_mouse_move(100, 50);
    post_mouse_button(0, true);
    post_mouse_button(0, false);
    post_mouse_move(120, 60);
    post_mouse_button(0, true);
    EXPECT_EQ(mouse_presses(0, buttons, x, y), 2);
    EXPECT_EQ(buttons, 1);
    // The position is that of the latest press, while buttons gives the present state with bit 0
    // for button 0. Reading sets the count back to 0.
    EXPECT_EQ(x, 120);
    EXPECT_EQ(y, 60);
    EXPECT_EQ(mouse_presses(0, buttons, x, y), 0);
    EXPECT_EQ(mouse_releases(0, buttons, x, y), 1);
    // The release keeps its own position, 100, although the pointer has since moved to 120.
    EXPECT_EQ(x, 100);
    EXPECT_EQ(mouse_presses(1, buttons, x, y), 0);
    post_mouse_button(0, true);  // already down: no new press
    EXPECT_EQ(mouse_presses(0, buttons, x, y), 0);
}

TEST_F(MouseDriverTest, ChangesStayUnseenUntilTheProgramLooks) {
    post_mouse_button(1, true);
    EXPECT_TRUE(m.mouse.change_unseen[1]);
    // Asking about button 0 leaves the flag of button 1 alone. It takes a call for that button, or
    // mouse_state, to clear it.
    mouse_presses(0, buttons, x, y);
    EXPECT_TRUE(m.mouse.change_unseen[1]);
    mouse_releases(1, buttons, x, y);
    EXPECT_FALSE(m.mouse.change_unseen[1]);
    post_mouse_button(1, false);
    mouse_state(buttons, x, y);
    EXPECT_FALSE(m.mouse.change_unseen[1]);
}

TEST_F(MouseDriverTest, CountsThatFindNothingLetTheMachineIdle) {
    int& idles = testing_support::quiet_backend().idles;
    mouse_state(buttons, x, y);
    mouse_state(buttons, x, y);
    EXPECT_EQ(idles, 0);  // reading the state is no wait
    // A count of 0 is taken as a program polling in a loop, so the call idles once. A call that
    // finds a press returns without idling.
    EXPECT_EQ(mouse_presses(0, buttons, x, y), 0);
    EXPECT_EQ(mouse_releases(1, buttons, x, y), 0);
    EXPECT_EQ(idles, 2);
    post_mouse_button(0, true);
    EXPECT_EQ(mouse_presses(0, buttons, x, y), 1);
    EXPECT_EQ(idles, 2);
}

TEST_F(MouseDriverTest, PointerStaysInsideItsRanges) {
    mouse_set_x_range(600, 10);  // given in either order
    mouse_set_y_range(20, 30);
    mouse_state(buttons, x, y);
    // The centre of 480 lines is 240, which the new range cuts to 30.
    EXPECT_EQ(y, 30);  // the reset centre is moved inside at once
    post_mouse_move(700, -5);
    mouse_state(buttons, x, y);
    EXPECT_EQ(x, 600);
    EXPECT_EQ(y, 20);
}

TEST_F(MouseDriverTest, TextModeUsesTheVirtualScreenInWholeCells) {
    set_text_mode(m.display);
    // Reset again after the mode change to take up the text screen's range of 640 x 200. Positions
    // round down to multiples of 8, so the limits 639 and 199 read as 632 and 192, and 77 reads as
    // 72.
    mouse_reset();
    post_mouse_move(1000, 1000);
    mouse_state(buttons, x, y);
    EXPECT_EQ(x, 632);
    EXPECT_EQ(y, 192);
    post_mouse_move(77, 13);
    mouse_state(buttons, x, y);
    EXPECT_EQ(x, 72);
    EXPECT_EQ(y, 8);
}

TEST_F(MouseDriverTest, InformationAndResets) {
    MouseInfo info = mouse_info();
    // Type 4 is a PS/2 mouse, which uses interrupt 12.
    EXPECT_EQ(info.type, 4);
    EXPECT_EQ(info.irq, 12);
    // Each swap returns the handler mask set before it; after the reset that is 0.
    EXPECT_EQ(mouse_swap_handler(0x1F), 0);
    EXPECT_EQ(mouse_swap_handler(0), 0x1F);
    EXPECT_EQ(mouse_software_reset(), 0xFFFF);
    EXPECT_EQ(mouse_hardware_reset(), 0xFFFF);
    EXPECT_NE(mouse_active_functions() & 0x20, 0);  // function 2Fh is there
    std::array<uint16_t, 32> masks{};
    mouse_set_shape(7, 8, masks, 3);
    EXPECT_EQ(m.mouse.shape.hot_x, 7);
    EXPECT_EQ(m.mouse.shape_id, 3);
}

TEST_F(MouseDriverTest, WithoutADriverEveryCallIsANoOp) {
    m.mouse.installed = false;
    EXPECT_EQ(mouse_reset(), 0);
    mouse_show();
    post_mouse_move(10, 10);
    post_mouse_button(0, true);
    EXPECT_EQ(mouse_presses(0, buttons, x, y), 0);
    mouse_state(buttons, x, y);
    // The outputs are set to 0, and the movement and press posted above have left no trace.
    EXPECT_EQ(buttons, 0);
    EXPECT_EQ(x, 0);
    EXPECT_EQ(mouse_info().type, 0);
    EXPECT_EQ(mouse_software_reset(), 0);
    EXPECT_FALSE(m.mouse.pointer_shown());
}

}  // namespace
