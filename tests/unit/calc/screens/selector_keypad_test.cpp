#include "calc/screens/selector_keypad.h"

#include <gtest/gtest.h>

#include <string>

#include "calc/state.h"
#include "platform/gfx/graphics.h"
#include "unit/platform/gfx/gfx_fixture.h"

namespace calc {
namespace {

constexpr int DIGIT_1 = 8, DIGIT_2 = 9, DIGIT_7 = 2, DIGIT_0 = 11;
// What MENU would show; these cases never press it.
constexpr ui::ChoiceList LIST = {"LIST"};

class SelectorKeypadTest : public gfx::test::GraphicsTest {
  protected:
    void SetUp() override {
        GraphicsTest::SetUp();
        clear_selector_entry();
        type_into_small_field("", false);
    }
    static void press(std::initializer_list<int> indexes) {
        for (int index : indexes) EXPECT_EQ(selector_key_action(index, LIST), 0) << index;
    }
    static int small_font_width(const std::string& text) {
        gfx::settextstyle(gfx::SMALL_FONT, gfx::HORIZ_DIR, 5);
        return gfx::textwidth(text);
    }
};

TEST_F(SelectorKeypadTest, EnterConfirmsTheDigitsAndClearsThem) {
    press({DIGIT_1, DIGIT_2, DIGIT_7});
    EXPECT_EQ(selector_entry(), "127");
    EXPECT_EQ(selector_key_action(SELECTOR_ENTER, LIST), 1);
    EXPECT_EQ(state.selector.chosen_number, 127);
    EXPECT_EQ(selector_entry(), "");
    EXPECT_EQ(selector_key_action(SELECTOR_ENTER, LIST), 1);
    EXPECT_EQ(state.selector.chosen_number, 0);  // an empty entry
}

TEST_F(SelectorKeypadTest, ConfirmedNumberIsSixteenBits) {
    press({DIGIT_7, DIGIT_0, DIGIT_0, DIGIT_0, DIGIT_0});
    selector_key_action(SELECTOR_ENTER, LIST);
    EXPECT_EQ(state.selector.chosen_number, 70000 - 65536);
}

TEST_F(SelectorKeypadTest, CaClearsAndOffOrUnmappedKeysDoNothing) {
    press({DIGIT_1, SELECTOR_OFF, SELECTOR_NO_KEY, SELECTOR_RIGHT_BUTTON});
    EXPECT_EQ(selector_entry(), "1");
    press({SELECTOR_CA, DIGIT_2});
    EXPECT_EQ(selector_entry(), "2");
}

TEST_F(SelectorKeypadTest, ReplacedTextConfirmsAsZero) {
    type_into_small_field("OUT OF MEMORY", true);
    EXPECT_EQ(selector_entry(), "OUT OF MEMORY");
    selector_key_action(SELECTOR_ENTER, LIST);
    EXPECT_EQ(state.selector.chosen_number, 0);
}

TEST_F(SelectorKeypadTest, DisplayRefusesDigitsOnceWiderThanItsLimit) {
    for (int i = 0; i < 40; ++i) press({DIGIT_1});
    const std::string entry = selector_entry();
    EXPECT_GT(small_font_width(entry), SELECTOR_WIDTH_LIMIT);
    EXPECT_LE(small_font_width(entry.substr(1)), SELECTOR_WIDTH_LIMIT);
    EXPECT_LT(entry.size(), 40u);
}

TEST_F(SelectorKeypadTest, DisplayTextEndsAtTheRightMargin) {
    press({DIGIT_1, DIGIT_2});
    int rightmost_text = -1;
    for (int y = 244; y <= 266; ++y)
        for (int x = 254; x <= 386; ++x)
            if (pixel(x, y) == 2) rightmost_text = std::max(rightmost_text, x);
    EXPECT_LE(rightmost_text, 380);
    EXPECT_GE(rightmost_text, 374);
    // The rest of the field is the display's black.
    EXPECT_EQ(count(11, 254, 244, 386, 266) + count(2, 254, 244, 386, 266), 133 * 23);
}

}  // namespace
}  // namespace calc
