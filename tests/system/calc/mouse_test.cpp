// The keypad worked with the mouse: buttons clicked on their faces, presses that
// end elsewhere, the blank buttons, the right button and the pointer over "Off".
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "calc/calc_system.h"

namespace calc_system_test {
namespace {

using namespace button;

// On the frame above the keypad body, away from every button.
constexpr Button NO_BUTTON{310, 10, 330, 30};

struct ClickCase {
    std::string script;
    std::string shown;  // the display's last text
};

TEST(CalculatorMouseTest, ClickedButtonsCalculate) {
    const ClickCase cases[] = {
        {clicks({SEVEN, TIMES, EIGHT, EQUALS}), "56"},
        {clicks({NINE, DIVIDE, FOUR, EQUALS}), "2.25"},
        {clicks({TWO, PLUS, THREE, TIMES, FOUR, MINUS, ONE, EQUALS}), "13"},
        {clicks({TWO, TIMES, OPEN, THREE, PLUS, FOUR, CLOSE, EQUALS}), "14"},
        {clicks({TWO, POWER, OPEN, ONE, PLUS, TWO, CLOSE, EQUALS}), "8"},
        {clicks({TWO, POWER, ONE, ZERO, EQUALS}), "1024"},
        // The sign key keeps the typed digits, trailing zero included.
        {clicks({ONE, POINT, FIVE, ZERO, SIGN}), "-1.50"},
        {clicks({ONE, POINT, FIVE, ZERO, SIGN, THREE}), "-1.503"},
        {clicks({ONE, POINT, FIVE, SIGN, PLUS, TWO, EQUALS}), "0.5"},
        {clicks({ONE, TWO, THREE, BACK}), "12"},
        {clicks({ONE, SIX, SQUARE_ROOT}), "4"},
        {clicks({EIGHT, ROOT, THREE, EQUALS}), "2"},
        {clicks({NINE, ZERO, SIN}), "1"},
        {clicks({FIVE, FACTORIAL}), "120"},
        {clicks({FIVE, NPR, TWO, EQUALS}), "20"},
        {clicks({PI}), "3.14159265358979323846"},
        // x<->y: the accumulator 2 comes to the display, 3 goes the other way.
        {clicks({TWO, MINUS, THREE, EXCHANGE}), "2"},
        {clicks({TWO, MINUS, THREE, EXCHANGE, EQUALS}), "1"},
        {clicks({FIVE, TO_M, CA, RM}), "5"},
        {clicks({TWO, FIVE, FIVE, HEX}), "FF"},
        {clicks({HEX, A, PLUS, B, PLUS, C, EQUALS}), "21"},
        {clicks({HEX, A, PLUS, B, PLUS, C, EQUALS, DEC}), "33"},
        {clicks({SEVEN, PLUS, EIGHT, CA}), "0"},
    };
    for (const ClickCase& c : cases) {
        const auto run = run_calculator(c.script);
        EXPECT_EQ(last_display_text(run), c.shown) << c.script;
    }
}

TEST(CalculatorMouseTest, OnlyAPressReleasedOnItsButtonCounts) {
    const ClickCase cases[] = {
        // Released on 8, which comes after 7 in the table: neither types.
        {"text 1\n" + press(SEVEN) + move_to(EIGHT) + "up left\n", "1"},
        {"text 1\n" + press(SEVEN) + move_to(NO_BUTTON) + "up left\n", "1"},
        // Away and back again before the release: it counts.
        {"text 1\n" + press(SEVEN) + move_to(NO_BUTTON) + "move 31 231\nup left\n", "17"},
        // A press on no button waits for its release and types nothing.
        {"text 1\n" + press(NO_BUTTON) + move_to(SEVEN) + "up left\n", "1"},
        // A press that came to nothing does not stop the next click from counting.
        {"text 1\n" + press(SEVEN) + move_to(EIGHT) + "up left\n" + click(NINE), "19"},
    };
    for (const ClickCase& c : cases) {
        const auto run = run_calculator(c.script);
        EXPECT_EQ(last_display_text(run), c.shown) << c.script;
    }
}

TEST(CalculatorMouseTest, BlankButtonsAnimateAndDoNothing) {
    for (const Button& b : {WHOLE_PART, BLANK, LAST_BLANK}) {
        const auto run = run_calculator("text 12+\n" + move_to(b) + "snap before\n" + press(b) +
                                        "snap pressed\nup left\n" + move_to(NO_BUTTON) +
                                        "snap after\n" + "text 1\nkey Enter\n");
        const pc::RgbImage before = run.image("before"), pressed = run.image("pressed"),
                           after = run.image("after");
        ASSERT_EQ(pressed.width, 640);
        // The top left inner corner is lit on a raised button, in shadow on a pressed one.
        const uint8_t* lit = before.pixel(b.left + 1, b.top + 1);
        const uint8_t* now = pressed.pixel(b.left + 1, b.top + 1);
        EXPECT_FALSE(std::equal(lit, lit + 3, now)) << b.left << "," << b.top;
        EXPECT_TRUE(std::equal(lit, lit + 3, after.pixel(b.left + 1, b.top + 1)));
        // The display kept 12, and the pending addition still ran.
        const auto shown = display_texts(run);
        EXPECT_EQ(shown, (std::vector<std::string>{"0", "0", "1", "12", "12", "1", "13"}));
    }
}

TEST(CalculatorMouseTest, OffAndTheRightButtonLeaveFromAnyState) {
    const std::string scripts[] = {
        "click 320 300 right\n",           "text 12+(3\nclick 320 300 right\n",
        "text 2\n" + click(OFF),           "text (((1+2*3^\n" + click(OFF),
        "text 2^\ndown right\nup right\n",
    };
    for (const std::string& script : scripts) {
        const auto run = run_calculator_until_left(script);
        const auto shapes = run.trace_starting("pointer ");
        ASSERT_FALSE(shapes.empty()) << script;
        EXPECT_EQ(shapes.back(), "pointer 8") << script;
        EXPECT_EQ(run.trace.back(), "exit 0") << script;
    }
}

TEST(CalculatorMouseTest, PointerFrownsOverOff) {
    const auto run = run_calculator(
        // Corners of "Off" and one pixel beyond them.
        "move 85 115\nmove 69 100\nmove 70 100\nmove 100 131\nmove 100 130\n"
        "move 101 130\nmove 45 115\nmove 85 115\ntext 1\nmove 300 300\n");
    EXPECT_EQ(run.trace_starting("pointer "),
              (std::vector<std::string>{"pointer 8", "pointer 10", "pointer 9", "pointer 10",
                                        "pointer 9", "pointer 10", "pointer 9", "pointer 10",
                                        "pointer 9", "pointer 10", "pointer 8"}));
}

}  // namespace
}  // namespace calc_system_test
