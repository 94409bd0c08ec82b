// Calculator errors: the numbered text in the display, the wait for "CA", and a clean
// calculator afterwards.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "calc/calc_system.h"

namespace calc_system_test {
namespace {

using namespace button;

const std::string DIVISION = "ERROR 0 :Division by ZERO";

// The display texts from the first error on.
std::vector<std::string> from_first_error(const std::vector<std::string>& shown) {
    const auto first = std::find_if(shown.begin(), shown.end(), [](const std::string& text) {
        return text.starts_with("ERROR");
    });
    return {first, shown.end()};
}

TEST(CalculatorErrorsTest, ErrorsAreShownUntilCleared) {
    // Each error waits for its own "o"; the display then shows 0.
    struct {
        std::string script;  // ends in the errors
        std::vector<std::string> errors;
        std::vector<std::string> shown_from_the_first;
    } cases[] = {
        {"text 8/0\nkey Enter\n", {DIVISION}, {}},
        {"text 8/0+\n", {DIVISION}, {}},
        {"text 1+(8/0)\n", {DIVISION}, {}},
        {"text 0\n" + click(RECIPROCAL), {DIVISION}, {}},
        {"text 16\n" + click(ROOT) + "text 0\nkey Enter\n", {DIVISION}, {}},
        {"text 0\n" + click(LN), {"ERROR 2 :Argument can't be ZERO"}, {}},
        {"text 4\n" + clicks({SIGN, SQUARE_ROOT}),
         {"ERROR 1 :Can't calculate Sqrt of a negative number"},
         {}},
        {"text 90\n" + click(TAN), {"ERROR 3 :Result Is Undefined (OverFlow)"}, {}},
        {"text 2\n" + click(ASIN),
         {"ERROR 4 :Argument can't be greater than 1 or less than -1"},
         {}},
        // In another base the text is shown as it is.
        {click(HEX) + "text 8/0\nkey Enter\n", {DIVISION}, {}},
        // n! of -2 fails, and then its zero divides.
        {"text 3\n" + click(NPR) + "text 5\nkey Enter\n",
         {"ERROR 6 :Can't Calculate n! Of A Negative Number", DIVISION},
         {}},
        // n! presents its result itself: 0 after the error.
        {"text 1755\n" + click(FACTORIAL), {"ERROR 3 :Overflow"}, {"ERROR 3 :Overflow", "0", "0"}},
    };
    for (const auto& c : cases) {
        std::string script = c.script;
        std::vector<std::string> expected;
        for (const std::string& error : c.errors) {
            script += "key o\n";
            expected.insert(expected.end(), {error, "0"});
        }
        if (!c.shown_from_the_first.empty()) expected = c.shown_from_the_first;
        const auto run = run_calculator(script);
        EXPECT_EQ(from_first_error(display_texts(run)), expected) << script;
    }
}

TEST(CalculatorErrorsTest, CaTheRightButtonOrOClearAnError) {
    const std::string clears[] = {"key o\n", "key O\n", click(CA), "click 320 20 right\n"};
    for (const std::string& clear : clears) {
        // Cleared, the calculator goes on; the right button did not leave it.
        const auto run = run_calculator("text 8/0\nkey Enter\n" + clear + "text 4\n");
        EXPECT_EQ(from_first_error(display_texts(run)),
                  (std::vector<std::string>{DIVISION, "0", "4"}))
            << clear;
    }
}

TEST(CalculatorErrorsTest, OnlyTheClearingKeysEndTheWait) {
    // Digits, operators, Enter and clicks on other buttons are ignored.
    const auto run = run_calculator("text 8/0\nkey Enter\ntext 5+\nkey Enter\nkey Backspace\n" +
                                    clicks({SEVEN, EQUALS}) + "key o\ntext 6\n");
    EXPECT_EQ(from_first_error(display_texts(run)), (std::vector<std::string>{DIVISION, "0", "6"}));
}

TEST(CalculatorErrorsTest, NothingOfTheFailedCalculationRemains) {
    struct {
        std::string script, shown;
    } cases[] = {
        // The pending addition and the open parenthesis are gone.
        {"text 5+(8/0)\nkey o\ntext 2\nkey Enter\n", "2"},
        {"text 5+(8/0)\nkey o\ntext 2)*3\nkey Enter\n", "6"},
        {"text 5+2*8/0\nkey Enter\nkey o\ntext 3+4\nkey Enter\n", "7"},
        // The base stays as it was.
        {click(HEX) + "text f/0\nkey Enter\nkey o\ntext f+1\nkey Enter\n", "10"},
    };
    for (const auto& c : cases) {
        const auto run = run_calculator(c.script);
        EXPECT_EQ(last_display_text(run), c.shown) << c.script;
    }
}

}  // namespace
}  // namespace calc_system_test
