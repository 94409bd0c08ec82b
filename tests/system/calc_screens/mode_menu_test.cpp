// The MODE key's selector keypad: digits, the display limit, the MODE list and
// the way back to the calculator.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "calculator_run.h"

namespace calc_screens_test {
namespace {

constexpr int SELECTOR_TEXT_Y = 253;
const std::string MODE_TITLE = "              MODE  ";

// What the keypad's small display showed, in order.
std::vector<std::string> selector_texts(const harness::RunResult& run) {
    std::vector<std::string> texts;
    for (const DrawnText& drawn : drawn_texts(run))
        if (drawn.y == SELECTOR_TEXT_Y && drawn.font == 2) texts.push_back(drawn.text);
    return texts;
}

TEST(ModeMenuTest, OpensShowingZeroAndTypesDigitsFromKeysAndButtons) {
    // 7 is clicked, the rest typed.
    const auto run = run_calculator("key m\ntext 12\nclick 245 335\ntext 3\nkey Esc\n");
    EXPECT_EQ(selector_texts(run), (std::vector<std::string>{"0", "1", "12", "127", "1273"}));
}

TEST(ModeMenuTest, CaClearsTheDisplay) {
    const auto run = run_calculator("key m\ntext 45\nkey o\ntext 6\nclick 245 295\nkey Esc\n");
    EXPECT_EQ(selector_texts(run), (std::vector<std::string>{"0", "4", "45", "0", "6", "0"}));
}

TEST(ModeMenuTest, EnterAcceptsTheNumberAndKeepsTheKeypadOpen) {
    const auto run = run_calculator("key m\nkey Enter\ntext 3\nkey Enter\ntext 4\nkey Esc\n");
    EXPECT_EQ(selector_texts(run), (std::vector<std::string>{"0", "0", "3", "0", "4"}));
    EXPECT_EQ(display_texts(run).back(), "0");  // the calculator's display did not change
}

TEST(ModeMenuTest, DigitsBeyondOneHundredPixelsBeepAndAreRefused) {
    const auto run = run_calculator("key m\ntext 11111111111111111111\nkey Esc\n");
    const auto texts = selector_texts(run);
    const auto beeps = run.trace_starting("beep 1000 10");
    ASSERT_FALSE(beeps.empty());
    const std::string longest = texts.back();
    EXPECT_EQ(longest.size() + beeps.size(), 20u);
    EXPECT_EQ(texts[texts.size() - 2], longest);  // redrawn unchanged
    // The text that was accepted last took the display past 100 pixels.
    EXPECT_GT(longest.size(), 5u);
    EXPECT_LT(longest.size(), 20u);
}

TEST(ModeMenuTest, MenuShowsTheModeListUntilEscOrTheRightButton) {
    for (const char* close : {"key Esc\n", "click 300 300 right\n"}) {
        const auto run =
            run_calculator(std::string("key m\ntext 5\nkey M\n") + close + "text 2\nkey Esc\n");
        EXPECT_EQ(texts_at(run, 150, 106), std::vector<std::string>{MODE_TITLE}) << close;
        EXPECT_EQ(texts_at(run, 150, 100 + 3 * 12 + 6),
                  std::vector<std::string>{"1      Statistics"});
        EXPECT_EQ(texts_at(run, 150, 100 + 9 * 12 + 6),
                  std::vector<std::string>{"7      Metric Conversions"});
        // MENU cleared the entry; the keypad goes on after the list.
        EXPECT_EQ(selector_texts(run), (std::vector<std::string>{"0", "5", "0", "2"})) << close;
    }
}

TEST(ModeMenuTest, LeavingRestoresTheCalculatorPixelForPixel) {
    for (const char* leave : {"key Esc\n", "click 285 295\n", "click 300 300 right\n"}) {
        const auto run = run_calculator("text 42\n" + REST + "snap before\nkey m\ntext 9\nkey M\n" +
                                        "key Esc\n" + std::string(leave) + REST + "snap after\n" +
                                        "key +\ntext 1\nkey Enter\n");
        EXPECT_TRUE(run.image("before") == run.image("after")) << leave;
        EXPECT_EQ(display_texts(run).back(), "43") << leave;  // the calculation went on
    }
}

TEST(ModeMenuTest, WorksWithoutAMouse) {
    const auto run =
        run_calculator_without_mouse("key m\ntext 8\nkey m\nkey Esc\nkey Esc\ntext 6\n");
    EXPECT_TRUE(texts_at(run, 150, 106) == std::vector<std::string>{MODE_TITLE});
    EXPECT_EQ(display_texts(run).back(), "6");
}

}  // namespace
}  // namespace calc_screens_test
