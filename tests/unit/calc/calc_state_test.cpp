// What the calculation keeps and drops across keys, errors and limits.
#include <gtest/gtest.h>

#include <string>

#include "calc/dispatch.h"
#include "calc/display.h"
#include "calc/state.h"
#include "unit/calc/calc_harness.h"

namespace {

using calc::state;
using calc_test::press;
using calc_test::recording;

class CalcStateTest : public testing::Test {
  protected:
    void SetUp() override { calc_test::fresh_calculator(); }
};

TEST_F(CalcStateTest, ErrorKeepsMemoriesBaseAndAngleButClearsTheRest) {
    press("5 STO #7 9 x>M DRG HEX 3 a 4 b >rT hyp 2 + ( 3 x^n");
    press("0 1/x");
    EXPECT_EQ(calc_test::errors_text(), "ERROR 0 :Division by ZERO");
    EXPECT_EQ(recording.clears_awaited, 1);
    EXPECT_EQ(calc_test::display(), "0");
    EXPECT_EQ(recording.last_level_shown, 0);
    EXPECT_EQ(state.memories[7].text, "5");
    EXPECT_EQ(state.memory_m.text, "9");
    EXPECT_EQ(state.angle_mode, calc::AngleUnit::rad);
    EXPECT_EQ(state.number_base, calc::HEX);
    EXPECT_EQ(state.level, 0);
    EXPECT_EQ(state.tight_pending, calc::Tight::none);
    EXPECT_FALSE(state.hyp_pending);
    EXPECT_FALSE(state.a_ready);
    EXPECT_EQ(state.reg_a, 5);  // the registers themselves survive
    press("1 + 2 =");
    EXPECT_EQ(calc_test::display(), "3");
}

TEST_F(CalcStateTest, HundredthParenthesisBeepsAndCloseAtLevelZeroDoesNothing) {
    for (int i = 0; i < calc::MAX_LEVEL; ++i) press("(");
    EXPECT_EQ(state.level, calc::MAX_LEVEL);
    EXPECT_EQ(recording.beeps, 0);
    press("(");
    EXPECT_EQ(state.level, calc::MAX_LEVEL);
    EXPECT_EQ(recording.beeps, 1);
    press("2 + 3");
    for (int i = 0; i < calc::MAX_LEVEL; ++i) press(")");
    EXPECT_EQ(calc_test::display(), "5");
    press(")");
    EXPECT_EQ(state.level, 0);
    EXPECT_EQ(calc_test::display(), "5");
}

TEST_F(CalcStateTest, LongNumberStopsAtTheDisplayWidthWithABeep) {
    press(std::string(60, '7'));
    EXPECT_EQ(state.shown_text, std::string(47, '7'));  // 10 pixels a digit, > 460 refused
    EXPECT_EQ(state.entry_text, state.shown_text);
    EXPECT_EQ(recording.beeps, 13);
}

TEST_F(CalcStateTest, NarrowDigitsStillStopBeforeTheTextLimit) {
    calc::Frontend narrow = calc::frontend();
    narrow.display_width = [](std::string_view) { return 0; };
    calc::use_frontend(narrow);
    press(std::string(120, '1') + " +/-");
    EXPECT_LE(state.entry_text.size(), calc::TEXT_LIMIT);
    EXPECT_LE(state.shown_text.size(), calc::TEXT_LIMIT);
    EXPECT_EQ(state.entry_text[0], '-');
}

TEST_F(CalcStateTest, RandGivesAWholeNumberBelowItsLimit) {
    for (unsigned seed = 1; seed < 200; ++seed) {
        calc::state.random_seed = seed;
        press("CA 6 Rand");
        const long double r = state.last_result;
        EXPECT_GE(r, 0);
        EXPECT_LE(r, 5);
        EXPECT_EQ(r, static_cast<long long>(r));
    }
}

TEST_F(CalcStateTest, RandTakesItsLimitAs16Bits) {
    for (unsigned seed = 1; seed < 50; ++seed) {
        calc::state.random_seed = seed;
        press("CA 40000 Rand");  // -25536 as a 16-bit number
        EXPECT_LE(state.last_result, 0);
        EXPECT_GT(state.last_result, -25536);
    }
}

int prompt_x = 0;

TEST_F(CalcStateTest, RandWithEmptyEntryAsksForTheLimit) {
    calc::Frontend prompting = calc::frontend();
    prompting.prompt_integer = [](int x, int) {
        prompt_x = x;
        return 1;
    };
    prompting.draw_display = [](std::string_view text) {
        if (text.starts_with("Enter upper limit :")) prompt_x = -1;
    };
    calc::use_frontend(prompting);
    press("Rand");
    EXPECT_EQ(prompt_x, 284);
    EXPECT_EQ(state.entry_text, "0");  // a limit of 1 always gives 0
    EXPECT_TRUE(state.entry_finished);
}

TEST_F(CalcStateTest, StoreOfZeroLeavesTheRegisterUnused) {
    press("0 STO #4");
    EXPECT_FALSE(state.memories[4].in_use);
    EXPECT_EQ(state.memories[4].text, "0");
    press("7 STO #0");
    EXPECT_TRUE(state.memories[0].in_use);
}

TEST_F(CalcStateTest, DrgOnEmptyEntryOnlySwitchesTheUnit) {
    press("DRG>");
    EXPECT_EQ(state.angle_mode, calc::AngleUnit::rad);
    EXPECT_EQ(state.entry_text, "");
    press("DRG DRG");
    EXPECT_EQ(state.angle_mode, calc::AngleUnit::deg);
}

TEST_F(CalcStateTest, HypStaysForTheNextCircularKey) {
    press("hyp hyp 0.5 ASin");
    EXPECT_TRUE(state.hyp_pending);
    press("1 Cos");
    EXPECT_FALSE(state.hyp_pending);
}

TEST_F(CalcStateTest, LevelStartMeansNoOperatorPending) {
    press("2 + ( 3 x ( 4");
    EXPECT_EQ(state.level, 2);
    EXPECT_TRUE(state.level_start);
    EXPECT_EQ(state.levels[1].opening_operator, calc::Operator::multiply);
    EXPECT_EQ(state.levels[0].opening_operator, calc::Operator::add);
    press(")");
    EXPECT_FALSE(state.level_start);
    EXPECT_EQ(state.pending_operator, calc::Operator::multiply);
}

}  // namespace
