// Families 3 and 7 through their menu: names, samples and the answers of items
// 2, 3, 5 and 11, where there is no real answer too.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "family_session.h"

namespace graph {
namespace {

using test::equation;
using test::ESC;
using test::n;
using test::RIGHT;
using test::Session;

using Lines = std::vector<std::string>;

TEST(ExponentialTest, TwoToTheX) {
    Session run;
    run.family(EXPONENTIAL, {n(2)}, {n(2), n(3), ESC, n(3), n(8), n(0.5), ESC, n(5), n(11), n(1)});
    EXPECT_EQ(run.state.labels.f, "F(x) = 2\xFC");
    EXPECT_EQ(run.state.labels.f_inverse, "F'(x) = Log(2)x");
    EXPECT_EQ(run.state.labels.g, "G(x) = 2\xFC");
    EXPECT_EQ(run.state.labels.g_inverse, "G'(x) = Log(2)x");
    EXPECT_EQ(run.ui.messages,
              (Lines{"2^3 ---> y = 8", "8 = 2\xFC ---> x = 3", "0.5 = 2\xFC ---> x = -1"}));
    EXPECT_EQ(run.ui.infos,
              (std::vector<Lines>{
                  {"       EXPONENTIAL GRAPH  :F(x) = 2\xFC", "Y-Intercept                :1",
                   "X-Intercept                :Undefined"},
                  {"                     GRAPH & INVERSE", "F(x) ?? F'(x)",
                   "  (Working on this one. . .)"}}));
    ASSERT_EQ(run.ui.displayed.size(), 1u);
    EXPECT_FLOAT_EQ(run.ui.displayed[0].samples.function[340], 2.0f);  // x = 1
}

TEST(ExponentialTest, ANegativeBaseDrawsBelowTheAxisAndAnswersWithItsSign) {
    Session run;
    run.family(EXPONENTIAL, {n(-2)}, {n(1)});
    EXPECT_EQ(run.state.labels.f, "F(x) = -(2\xFC)");
    EXPECT_EQ(run.state.labels.f_inverse, "F'(x) = -(Log(2)x)");
    EXPECT_EQ(run.state.labels.g_inverse, "G'(x) = -(Log(2)x)");
    const Samples& samples = run.ui.displayed.at(0).samples;
    EXPECT_FLOAT_EQ(samples.function[340], -2.0f);
    EXPECT_NEAR(samples.function[320], -1.0f, 1e-6f);  // F(0)
    EXPECT_FLOAT_EQ(samples.inverse[220], -2.0f);      // y = 1
}

struct NegativeBaseCase {
    int a_in_halves;  // a = -2 and -0.5
    std::string y_at_3, x_at_y, intercept;
};

// Items 2, 3 and 5 agree with the curve drawn, -(|a|^x): its value at x = 3, the
// x where it takes that value, and its value at 0.
TEST(ExponentialTest, ItemsTwoThreeAndFiveHaveTheCurvesSign) {
    for (const NegativeBaseCase& c :
         {NegativeBaseCase{-4, "2^3 ---> y = -8", "-8 = 2\xFC ---> x = 3", "-1"},
          NegativeBaseCase{-1, "0.5^3 ---> y = -0.125", "-0.125 = 0.5\xFC ---> x = 3", "-1"}}) {
        const long double a = c.a_in_halves / 2.0L, y = -std::pow(-a, 3.0L);
        Session run;
        run.family(EXPONENTIAL, {n(a)}, {n(2), n(3), ESC, n(3), n(y), ESC, n(5)});
        EXPECT_EQ(run.ui.messages, (Lines{c.y_at_3, c.x_at_y})) << c.y_at_3;
        EXPECT_EQ(run.info()[1], "Y-Intercept                :" + c.intercept);
    }
}

TEST(ExponentialTest, ABaseOfZeroRefusesItemThree) {
    Session run;
    run.family(EXPONENTIAL, {n(0)}, {n(3), n(2), n(2), ESC});
    EXPECT_EQ(run.ui.messages, (Lines{"ERROR  :Division By Zero", "0^2 ---> y = 0"}));
}

// No real logarithm, or the base 1: what the floating-point division gives.
TEST(ExponentialTest, ItemThreeWithoutARealAnswerShowsTheFloatingPointResult) {
    Session two;
    two.family(EXPONENTIAL, {n(2)}, {n(3), n(0), n(-8), ESC});
    ASSERT_EQ(two.ui.messages.size(), 2u);
    EXPECT_EQ(two.ui.messages[0], "0 = 2\xFC ---> x = -inf");
    EXPECT_NE(two.ui.messages[1].find("-8 = 2\xFC ---> x = "), std::string::npos);
    EXPECT_NE(two.ui.messages[1].find("nan"), std::string::npos);
    Session one;
    one.family(EXPONENTIAL, {n(1)}, {n(3), n(5), n(1), ESC});
    ASSERT_EQ(one.ui.messages.size(), 2u);
    EXPECT_EQ(one.ui.messages[0], "5 = 1\xFC ---> x = inf");
    EXPECT_NE(one.ui.messages[1].find("nan"), std::string::npos);
}

TEST(TrigFamilyTest, TheEntryDialogAndTheNames) {
    Session run;
    run.family(TRIGONOMETRIC, {equation("143*Tanx")}, {});
    const Lines lines = run.ui.lines_of(100);
    ASSERT_GE(lines.size(), 5u);
    EXPECT_EQ(Lines(lines.begin(), lines.begin() + 5),
              (Lines{" GRAPHIC EQUATIONS  :Trignometric", "STATUS :Waiting For User Input. . .", "",
                     "y = 143*Tanx (for eg.)", "Key In The Trig Equation :"}));
    EXPECT_EQ(run.ui.fields.at(0), (std::pair<int, int>{312, 154}));
    EXPECT_EQ(run.state.labels.f, "F(x) = 143*Tan(x)");
    EXPECT_EQ(run.state.labels.f_inverse, "F'(x)");
    EXPECT_EQ(run.state.labels.g, "G(x) = 143*Tan(x)");
}

TEST(TrigFamilyTest, EscOrTheRightButtonInTheEntryLeavesTheFamily) {
    for (const test::Input& cancel : {ESC, RIGHT}) {
        Session run;
        run.ui.add({cancel});
        family_run(TRIGONOMETRIC, run.ui, run.state, run.settings, World{});
        EXPECT_EQ(run.ui.boxes_opened, 1);
        EXPECT_EQ(run.ui.busy_opened, 0);
    }
}

struct TrigCase {
    const char* equation;
    std::vector<test::Input> menu;
    Lines messages;
    Lines info;  // item 5's lines
};

void PrintTo(const TrigCase& c, std::ostream* os) {
    *os << c.equation;
}

class TrigMenuTest : public testing::TestWithParam<TrigCase> {};

TEST_P(TrigMenuTest, Answers) {
    Session run;
    run.family(TRIGONOMETRIC, {equation(GetParam().equation)}, GetParam().menu);
    EXPECT_EQ(run.ui.messages, GetParam().messages);
    EXPECT_EQ(run.info(), GetParam().info);
}

INSTANTIATE_TEST_SUITE_P(
    Equations, TrigMenuTest,
    testing::Values(
        TrigCase{"143*Tanx",
                 {n(2), n(45), ESC, n(3), n(143), ESC, n(5)},
                 {"y = 143*Tan(45) ---> y = 143.00000002933389", "143 = 143*Tan(x) ---> x = 45"},
                 {"     Tan                 :F(x) = 143*Tan(x)", "Y-Intercept               :0",
                  "X-Intercept(s)             :0, 180, 360, . . .", ""}},
        TrigCase{"Sinx",
                 {n(3), n(2), ESC, n(5)},
                 {"2 = 1*Sin(x) ---> x = nan"},
                 {"     Sin                 :F(x) = 1*Sin(x)", "Y-Intercept               :0",
                  "X-Intercept(s)             :0, 180, 360, . . .", ""}},
        TrigCase{"2*Sinx", {n(3), n(1), ESC}, {"1 = 2*Sin(x) ---> x = 30"}, {}},
        TrigCase{"3*Cosx", {n(3), n(1.5), ESC}, {"1.5 = 3*Cos(x) ---> x = 60"}, {}},
        TrigCase{"2-Cosx",
                 {n(2), n(0), ESC, n(5)},
                 {"y = 2-Cos(0) ---> y = 1"},
                 {"     Cos                 :F(x) = 2-Cos(x)", "Y-Intercept               :1",
                  "X-Intercept(s)             :Undefined", ""}},
        TrigCase{"Cosx",
                 {n(5)},
                 {},
                 {"     Cos                 :F(x) = 1*Cos(x)", "Y-Intercept               :1",
                  "X-Intercept(s)             :90, 270, 450, . . .", ""}},
        TrigCase{"-Sinx", {n(2), n(90), ESC}, {"y = 0-Sin(90) ---> y = -1"}, {}},
        TrigCase{"*Cosx", {n(2), n(0), ESC}, {"y = 1*Cos(0) ---> y = 1"}, {}},
        TrigCase{
            "Cosecx",
            {n(3), n(0), ESC, n(5)},
            {"0 = 1*Cosec(x) ---> x = nan"},
            {"     Cosec               :F(x) = 1*Cosec(x)", "Y-Intercept               :Undefined",
             "X-Intercept(s)             :Undefined", ""}},
        TrigCase{
            "2/Sinx",
            {n(5)},
            {},
            {"     Sin                 :F(x) = 2/Sin(x)", "Y-Intercept               :Undefined",
             "X-Intercept(s)             :Undefined", ""}},
        TrigCase{"Cotx",
                 {n(5), n(11)},
                 {},
                 {"                  GRAPH & INVERSE",
                  "F(x) ?? F'(x)        :(Working on this. . .)"}}));

TEST(TrigFamilyTest, TheReciprocalsSampleThePoleValueAtZero) {
    // Whatever the operator: the sample at x = 0, and at y = 0 for the inverse.
    for (const char* text : {"Cosecx", "5*Cotx"}) {
        Session run;
        run.family(TRIGONOMETRIC, {equation(text)}, {n(1)});
        const Samples& samples = run.ui.displayed.at(0).samples;
        EXPECT_EQ(samples.function.at(320), float(TRIG_POLE)) << text;
        EXPECT_EQ(samples.inverse.at(240), float(TRIG_POLE)) << text;
    }
    Session secant;
    secant.family(TRIGONOMETRIC, {equation("Secx")}, {n(1)});
    EXPECT_FLOAT_EQ(secant.ui.displayed.at(0).samples.function.at(320), 1.0f);
}

}  // namespace
}  // namespace graph
