// Families 1, 2 and 4 through their menu: the answers of items 2, 3, 5 and 11 as
// texts, for ordinary, negative, zero and unit coefficients.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "family_session.h"
#include "graph/grid.h"

namespace graph {
namespace {

using test::ESC;
using test::Input;
using test::n;
using test::Session;

using Lines = std::vector<std::string>;
const std::string TITLE = "                     GRAPH & INVERSE";
const std::string INFINITE = "F(x) = F'(x) :INFINITE;INFINITE";

struct MenuCase {
    const char* what;
    const Family& family;
    std::vector<Input> coefficients;
    std::vector<Input> menu;
    std::string label;
    Lines messages;
    std::vector<Lines> infos;
};

void PrintTo(const MenuCase& c, std::ostream* os) {
    *os << c.what;
}

class LineFamilyMenuTest : public testing::TestWithParam<MenuCase> {};

TEST_P(LineFamilyMenuTest, AnswersAsTexts) {
    const MenuCase& c = GetParam();
    Session run;
    run.family(c.family, c.coefficients, c.menu);
    EXPECT_EQ(run.state.labels.f, c.label);
    EXPECT_EQ(run.ui.messages, c.messages);
    EXPECT_EQ(run.ui.infos, c.infos);
}

const std::string HALF_AND_SIX_LINE = "  ABSOLUTE VALUE              :F(x) = 2\xB3x +0\xB3 -1";

INSTANTIATE_TEST_SUITE_P(
    StraightLine, LineFamilyMenuTest,
    testing::Values(MenuCase{"2x + 1",
                             STRAIGHT_LINE,
                             {n(2), n(1)},
                             {n(2), n(3), ESC, n(3), n(7), ESC, n(5), n(11)},
                             "F(x) = 2x +1",
                             {"2(3) +1 ---> y = 7", "7 = 2x +1 --> x = 3"},
                             {{"      STRAIGHT LINE       :F(x) = 2x +1",
                               "Y-Intercept                :1", "X-Intercept                :-0.5"},
                              {TITLE, "F(x) = F'(x) :(-1;-1)"}}},
                    MenuCase{"-3x - 6",
                             STRAIGHT_LINE,
                             {n(-3), n(-6)},
                             {n(2), n(-2), ESC, n(5), n(11)},
                             "F(x) = -3x -6",
                             {"-3(-2) -6 ---> y = 0"},
                             {{"      STRAIGHT LINE       :F(x) = -3x -6",
                               "Y-Intercept                :-6", "X-Intercept                :-2"},
                              {TITLE, "F(x) = F'(x) :(-1.5;-1.5)"}}},
                    MenuCase{"2x shows no negative zero",
                             STRAIGHT_LINE,
                             {n(2), n(0)},
                             {n(3), n(0), ESC, n(5), n(11)},
                             "F(x) = 2x +0",
                             {"0 = 2x +0 --> x = 0"},
                             {{"      STRAIGHT LINE       :F(x) = 2x +0",
                               "Y-Intercept                :0", "X-Intercept                :0"},
                              {TITLE, "F(x) = F'(x) :(0;0)"}}},
                    MenuCase{"0x + 4 refuses items 3 and 5 before any prompt",
                             STRAIGHT_LINE,
                             {n(0), n(4)},
                             {n(3), n(5), n(11)},
                             "F(x) = 0x +4",
                             {"ERROR  :Division By Zero", "ERROR  :Division By Zero"},
                             {{TITLE, "F(x) = F'(x) :(4;4)"}}},
                    MenuCase{"x + 1 is parallel to its inverse x - 1",
                             STRAIGHT_LINE,
                             {n(1), n(1)},
                             {n(11)},
                             "F(x) = 1x +1",
                             {},
                             {{TITLE, "F(x) <> F'(x)"}}},
                    MenuCase{"x is its own inverse",
                             STRAIGHT_LINE,
                             {n(1), n(0)},
                             {n(11)},
                             "F(x) = 1x +0",
                             {},
                             {{TITLE, "F(x) = F'(x) :INFINITE;INFINITE"}}},
                    MenuCase{"-x",
                             STRAIGHT_LINE,
                             {n(-1), n(0)},
                             {n(11)},
                             "F(x) = -1x +0",
                             {},
                             {{TITLE, "F(x) = F'(x) :INFINITE;INFINITE"}}}));

INSTANTIATE_TEST_SUITE_P(
    AbsoluteValue, LineFamilyMenuTest,
    testing::Values(
        MenuCase{"2|x - 3| + 1",
                 ABSOLUTE_VALUE,
                 {n(2), n(3), n(1)},
                 {n(2), n(3), ESC, n(3), n(5), ESC},
                 "F(x) = 2\xB3x -3\xB3 +1",
                 {"2\xB3"
                  "3 -3\xB3 +1 ---> y = 1",
                  "5 = 2\xB3x -3\xB3 +1 ---> x = 5   OR   x = 1"},
                 {}},
        MenuCase{
            "2|x| - 1: intercepts in order and four points",
            ABSOLUTE_VALUE,
            {n(2), n(0), n(-1)},
            {n(5), n(11)},
            "F(x) = 2\xB3x +0\xB3 -1",
            {},
            {{HALF_AND_SIX_LINE, "Y-Intercept                    :-1",
              "X-Intercept                    :-0.5  AND  0.5",
              "Maximum/Minimum Turning Point   :Minimum", "Axis of Symmetry               :x = 0",
              "Bending Point                  :(0;-1)"},
             {TITLE, "F(x) = F'(x) :(1;1)", "F(x) = F'(x) :(-0.6;0.2)", "F(x) = F'(x) :(0.2;-0.6)",
              "F(x) = F'(x) :(-0.333333;-0.333333)"}}},
        MenuCase{
            "-2|x| + 4 crosses at -2 and 2",
            ABSOLUTE_VALUE,
            {n(-2), n(0), n(4)},
            {n(5)},
            "F(x) = -2\xB3x +0\xB3 +4",
            {},
            {{"  ABSOLUTE VALUE              :F(x) = -2\xB3x +0\xB3 +4",
              "Y-Intercept                    :4", "X-Intercept                    :-2  AND  2",
              "Maximum/Minimum Turning Point   :Maximum", "Axis of Symmetry               :x = 0",
              "Bending Point                  :(0;4)"}}},
        MenuCase{
            "-|x| - 1 never crosses the x axis",
            ABSOLUTE_VALUE,
            {n(-1), n(0), n(-1)},
            {n(5)},
            "F(x) = -1\xB3x +0\xB3 -1",
            {},
            {{"  ABSOLUTE VALUE              :F(x) = -1\xB3x +0\xB3 -1",
              "Y-Intercept                    :-1", "X-Intercept                    :Undefined",
              "Maximum/Minimum Turning Point   :Maximum", "Axis of Symmetry               :x = 0",
              "Bending Point                  :(0;-1)"}}},
        MenuCase{
            "3|x - 2| touches the axis at 2",
            ABSOLUTE_VALUE,
            {n(3), n(2), n(0)},
            {n(5)},
            "F(x) = 3\xB3x -2\xB3 +0",
            {},
            {{"  ABSOLUTE VALUE              :F(x) = 3\xB3x -2\xB3 +0",
              "Y-Intercept                    :6", "X-Intercept                    :2",
              "Maximum/Minimum Turning Point   :Minimum", "Axis of Symmetry               :x = 2",
              "Bending Point                  :(2;0)"}}},
        MenuCase{
            "a = 0 refuses item 3, has no intercept and meets its inverse at (c;c)",
            ABSOLUTE_VALUE,
            {n(0), n(1), n(2)},
            {n(3), n(5), n(11)},
            "F(x) = 0\xB3x -1\xB3 +2",
            {"ERROR  :Division By Zero"},
            {{"  ABSOLUTE VALUE              :F(x) = 0\xB3x -1\xB3 +2",
              "Y-Intercept                    :2", "X-Intercept                    :Undefined",
              "Maximum/Minimum Turning Point   :Minimum", "Axis of Symmetry               :x = 1",
              "Bending Point                  :(1;2)"},
             {TITLE, "F(x) = F'(x) :(2;2)"}}},
        // With a = 1 or -1 the curve and its inverse may share a whole piece of a line.
        MenuCase{"|x| is its inverse for x >= 0",
                 ABSOLUTE_VALUE,
                 {n(1), n(0), n(0)},
                 {n(11)},
                 "F(x) = 1\xB3x +0\xB3 +0",
                 {},
                 {{TITLE, "F(x) = F'(x) :(0;0)", INFINITE}}},
        MenuCase{"|x| - 1 is its inverse from (-1;0) to (0;-1)",
                 ABSOLUTE_VALUE,
                 {n(1), n(0), n(-1)},
                 {n(11)},
                 "F(x) = 1\xB3x +0\xB3 -1",
                 {},
                 {{TITLE, "F(x) = F'(x) :(-1;0)", "F(x) = F'(x) :(0;-1)", INFINITE}}},
        MenuCase{"|x| + 1 never meets its inverse",
                 ABSOLUTE_VALUE,
                 {n(1), n(0), n(1)},
                 {n(11)},
                 "F(x) = 1\xB3x +0\xB3 +1",
                 {},
                 {{TITLE, "F(x) <> F'(x)"}}},
        MenuCase{"1 - |x| is its inverse from (0;1) to (1;0)",
                 ABSOLUTE_VALUE,
                 {n(-1), n(0), n(1)},
                 {n(11)},
                 "F(x) = -1\xB3x +0\xB3 +1",
                 {},
                 {{TITLE, "F(x) = F'(x) :(0;1)", "F(x) = F'(x) :(1;0)", INFINITE}}},
        MenuCase{"-|x| - 1 never meets its inverse",
                 ABSOLUTE_VALUE,
                 {n(-1), n(0), n(-1)},
                 {n(11)},
                 "F(x) = -1\xB3x +0\xB3 -1",
                 {},
                 {{TITLE, "F(x) <> F'(x)"}}},
        MenuCase{"-2|x - 1| + 1 meets its inverse at (1;1), once",
                 ABSOLUTE_VALUE,
                 {n(-2), n(1), n(1)},
                 {n(11)},
                 "F(x) = -2\xB3x -1\xB3 +1",
                 {},
                 {{TITLE, "F(x) = F'(x) :(1;1)"}}},
        MenuCase{"-|x| is its inverse for x <= 0",
                 ABSOLUTE_VALUE,
                 {n(-1), n(0), n(0)},
                 {n(11)},
                 "F(x) = -1\xB3x +0\xB3 +0",
                 {},
                 {{TITLE, "F(x) = F'(x) :(0;0)", INFINITE}}},
        MenuCase{"3|x| lists (0;0) once",
                 ABSOLUTE_VALUE,
                 {n(3), n(0), n(0)},
                 {n(11)},
                 "F(x) = 3\xB3x +0\xB3 +0",
                 {},
                 {{TITLE, "F(x) = F'(x) :(0;0)"}}}));

INSTANTIATE_TEST_SUITE_P(
    Hyperbola, LineFamilyMenuTest,
    testing::Values(
        MenuCase{"5/x",
                 HYPERBOLA,
                 {n(5)},
                 {n(2), n(2), n(0), n(3), n(10), n(0), n(5), n(11)},
                 "F(x) = 5/x",
                 {"5/2 ---> y = 2.5", "ERROR :Division By Zero", "10 = 5/x ---> x = 0.5",
                  "ERROR  :Division By Zero"},
                 {{"            HYPERBOLA     :F(x) = 5/x", "Y-Intercept                :Undefined",
                   "X-Intercept                :Undefined", "Axis of Symmetry           :y = x"},
                  {TITLE, "F(x) = F'(x) (A Hyperbol is its own inverse!)"}}},
        MenuCase{
            "-5/x",
            HYPERBOLA,
            {n(-5)},
            {n(5)},
            "F(x) = -5/x",
            {},
            {{"            HYPERBOLA     :F(x) = -5/x", "Y-Intercept                :Undefined",
              "X-Intercept                :Undefined", "Axis of Symmetry           :y = -x"}}}));

TEST(HyperbolaTest, TheSampleAtZeroIsNotDrawn) {
    Session run;
    run.family(HYPERBOLA, {n(5)}, {n(1)});
    const PixelMap pixels(World{}, run.settings);
    ASSERT_EQ(run.ui.displayed.size(), 1u);
    const Samples& samples = run.ui.displayed[0].samples;
    const std::vector<float>& f = samples.function;
    EXPECT_FLOAT_EQ(f[330], 10.0f);  // 5 / 0.5
    FamilyRun probe{run.ui, run.state, run.settings, World{}, HYPERBOLA, {},
                    false,  {},        false,        1,       {}};
    probe.coefficients.c[0] = 5;
    EXPECT_EQ(HYPERBOLA.sample(probe, 0), 1e10f);
    EXPECT_FALSE(pixels.function_pixel(320, f[320]).has_value());
    EXPECT_FALSE(pixels.inverse_pixel(240, samples.inverse[240]).has_value());
}

}  // namespace
}  // namespace graph
