#include <gtest/gtest.h>

#include "calc/screens/constants_screen.h"
#include "platform/machine/machine.h"
#include "ui/break_handler.h"
#include "unit/platform/gfx/gfx_fixture.h"

namespace calc {
namespace {

class OpenAnimationTest : public gfx::test::GraphicsTest {
  protected:
    void TearDown() override {
        ui::break_pending = 0;
        GraphicsTest::TearDown();
    }
};

TEST_F(OpenAnimationTest, LastPanelStopsShortOfTheScreenEdges) {
    const uint64_t start = pc::now_ms();
    open_animation();
    EXPECT_GE(pc::now_ms() - start, 500u);  // slow enough to be seen
    // The last panel drawn is (1, 1)-(639, 477): its black outline and highlight.
    EXPECT_EQ(pixel(639, 477), 11);
    EXPECT_EQ(pixel(1, 1), 11);
    EXPECT_EQ(pixel(2, 2), 13);
    EXPECT_EQ(count(0, 0, 478, 639, 479), 2 * 640);  // the bottom two rows untouched
    EXPECT_EQ(count(0, 0, 0, 639, 0), 640);
    EXPECT_EQ(count(0, 0, 0, 0, 479), 480);
}

TEST_F(OpenAnimationTest, PendingBreakStopsItBeforeTheFirstPanel) {
    ui::break_pending = 1;
    open_animation();
    EXPECT_TRUE(drawn().empty());
}

}  // namespace
}  // namespace calc
