#include "calc/fraction_keys.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "calc/dispatch.h"
#include "calc/fractions.h"
#include "unit/calc/calc_harness.h"

namespace calc {
namespace {

// The calculator's keys by label, with "ab" for a¼ and "dec".
void press(const std::string& keys) {
    std::istringstream stream(keys);
    for (std::string token; stream >> token;) {
        if (token == "ab")
            dispatch_key(Key::fraction);
        else if (token == "dec")
            dispatch_key(Key::decimal);
        else
            calc_test::press(token);
    }
}

class FractionKeysTest : public testing::Test {
  protected:
    void SetUp() override {
        calc_test::fresh_calculator();
        state.fraction_record = FractionRecord{};
        state.fraction_record.to_display = true;
        clear_fractions();
    }
};

struct KeysCase {
    const char* keys;
    const char* shown;
};

TEST_F(FractionKeysTest, ShowsWhatEachSequenceGives) {
    const KeysCase cases[] = {
        {"3 ab 4 =", "3/4"},
        {"6 ab 8 =", "3/4"},
        {"7 ab 2 =", "3 1/2"},
        {"6 ab 3 =", "2"},
        {"4 ab 4 =", "1"},
        {"0 ab 5 =", "0/5"},
        {"1 ab 2 +", "1/2"},  // the fraction just entered
        {"1 ab 2 + dec", "0.5"},
        {"1 ab 2 + 1 ab 3 =", "5/6"},
        {"1 ab 2 - 1 ab 3 =", "1/6"},
        {"3 ab 4 + 1 ab 4 =", "1"},
        {"1 ab 2 x 2 ab 3 =", "1/3"},
        {"1 ab 2 / 1 ab 4 =", "2"},
        // Left to right: x takes no precedence over + in fraction mode.
        {"1 ab 2 + 1 ab 3 x 3 ab 1 =", "2 1/2"},
        {"1 +/- ab 2 =", "1/-2"},
        {"3 +/- ab 4 =", "-3/4"},
        {"5 ab 2.5 =", "2 1/2"},  // the denominator's integer part
        {"9 ab 16 =", "9/16"},
        {"9 ab 16 = sqrt", "3/4"},
        {"9 ab 16 = sqrt 1/x", "1 1/3"},
        {"2 ab 3 = sqrt", "1"},  // whole roots: 1/1
        {"2 ab 3 = x2", "4/9"},
        {"3 ab 4 = 1/x", "1 1/3"},
        // Parentheses group fractions as they group numbers.
        {"1 ab 2 x ( 1 ab 3 + 1 ab 6 ) =", "1/4"},
        {"1 ab 2 x ( 1 ab 3 + 1 ab 6 )", "1/2"},  // the parenthesis's value
        {"( 1 ab 3 + 1 ab 6 ) x 2 ab 1 =", "1"},
        {"( 1 ab 3 + 1 ab 6 ) =", "1/2"},
        {"( 1 ab 3 + 1 ab 6 ) dec", "0.5"},
        {"1 ab 2 + ( 1 ab 3 ) =", "5/6"},
        {"1 ab 2 - ( 1 ab 3 - 1 ab 6 ) =", "1/3"},
        {"1 ab 2 x ( 1 ab 3 + ( 1 ab 6 x 2 ab 1 ) ) =", "1/3"},
        {"1 ab 2 x ( 1 ab 3 + 1 ab 6 ) + 1 ab 4 =", "1/2"},
        // A number typed without a¼ does not replace the fraction entered last.
        {"1 ab 2 + 3 =", "1"},
        {"1 ab 2 + 1 ab 3 = dec", "0.83333333333333333"},
        {"3 ab 4 = dec", "0.75"},  // the fraction just shown
        {"12 dec", "12"},          // no fraction mode: nothing
        {"1 ab 2 + CA 2 + 3 =", "5"},
        // 65536 x -32768 wraps to INT_MIN over -1, reduced through INT_MIN / -1.
        {"65536 ab 1 x 32768 ab 1 +/- =", "-2147483648/1"},
        // Dividing by a zero numerator leaves a zero denominator, shown as it is.
        {"1 ab 2 / 0 ab 5 =", "5/0"},
        {"0 ab 2 / 0 ab 5 =", "0/0"},
        {"65536 ab 65536 = x2", "0/0"},
    };
    for (const KeysCase& c : cases) {
        SetUp();
        press(c.keys);
        EXPECT_EQ(calc_test::display(), c.shown) << c.keys;
        EXPECT_EQ(calc_test::errors_text(), "") << c.keys;
    }
}

TEST_F(FractionKeysTest, ZeroDenominatorIsADivisionErrorAndEndsFractionMode) {
    // "dec" of a zero denominator, and of the empty 0/0 before the first operator.
    for (const char* keys :
         {"5 ab 0 =", "5 ab 0.5 =", "5 ab 0 +", "1 ab 2 / 0 ab 5 = dec", "1 ab 2 dec"}) {
        SetUp();
        press(keys);
        EXPECT_EQ(calc_test::errors_text(), "ERROR 0 :Division by ZERO") << keys;
        EXPECT_FALSE(state.fraction_mode) << keys;
        EXPECT_EQ(calc_test::display(), "0") << keys;
        press("2 + 3 =");
        EXPECT_EQ(calc_test::display(), "5") << keys;
    }
}

TEST_F(FractionKeysTest, SquareRootOfANegativeFractionIsTheSqrtError) {
    press("1 +/- ab 4 = sqrt");
    EXPECT_EQ(calc_test::errors_text(), "ERROR 1 :Can't calculate Sqrt of a negative number");
    EXPECT_FALSE(state.fraction_mode);
    SetUp();
    press("1 +/- ab 4 +/- = sqrt");  // -1/-4 is positive
    EXPECT_EQ(calc_test::display(), "1/2");
    EXPECT_EQ(calc_test::errors_text(), "");
}

TEST_F(FractionKeysTest, FractionKeysFinishTheEntry) {
    press("9 ab 16 = sqrt 5");
    EXPECT_EQ(calc_test::display(), "5");  // a new number, not 3/45
    press("ab 2 =");
    EXPECT_EQ(calc_test::display(), "2 1/2");
}

TEST_F(FractionKeysTest, SecondFractionKeyWhileADenominatorIsTypedIsIgnored) {
    press("3 ab ab 4 =");
    EXPECT_EQ(calc_test::display(), "3/4");
}

TEST_F(FractionKeysTest, OutsideTheCalculatorFractionsGoToStandardOutput) {
    state.fraction_record.to_display = false;
    testing::internal::CaptureStdout();
    press("3 ab 4 =");
    // Once when the entry completes, once more for "=".
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "3/4\n3/4\n");
}

}  // namespace
}  // namespace calc
