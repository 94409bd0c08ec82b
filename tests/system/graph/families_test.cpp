// The families of lines, absolute values, exponentials, hyperbolas and
// trigonometric functions from the GRAPHS key, with the equation field as typed.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "graph/graph_run.h"

namespace graph_test {
namespace {

using calc_screens_test::drew;
using calc_screens_test::run_calculator;
using calc_screens_test::texts_at;

using Lines = std::vector<std::string>;

// trace_starting matches by prefix, so every trace line that begins with this text counts as one
// beep.
constexpr const char* FIELD_BEEP = "beep 1000 50";

// Follows three refusals in one field. "sin2x" is refused on Enter. The blank is refused alone:
// "2*S" stays and "inx+" continues it. "2*Sinx+" is 7 characters and 18 more make 25, so the "b"
// is the 26th.
TEST(TrigFieldTest, RefusedTextsBeepAndTheFieldStartsAgain) {
    // A digit without an operator, a blank, a 26th character (erased again), then
    // a valid equation.
    const std::string script =
        "key g\n" + enter("7") + enter("sin2x") + "text 2*S\nkey space\n" + "text inx+" +
        std::string(18, 'a') + "b\nkey Backspace\n" + "key Enter\n" + set_up(1, 1, 1) + item(3) +
        enter("1") + "key space\n" + "key Esc\n" + item(5) + "key space\n" + item(12) + "key Esc\n";
    const auto run = run_calculator(script);
    // One beep for each refusal, and none for the equation that is accepted in the end.
    EXPECT_EQ(run.trace_starting(FIELD_BEEP).size(), 3u);

    EXPECT_TRUE(drew(run, "Key In The Trig Equation :"));
    // The field echoes what it holds.
    EXPECT_TRUE(drew(run, "2*Sinx+aaaaaaaaaaaaaaaaaa"));
    // 1 = 2*Sin(x) gives Sin(x) = 0.5, so the expected answer of 30 also shows that the module
    // works in degrees.
    EXPECT_EQ(messages(run), Lines{"1 = 2*Sin(x) ---> x = 30"});
    // The comparison is exact, so the padding inside each line and the empty last line are part of
    // the expected result.
    EXPECT_EQ(info_lines(run),
              (Lines{"     Sin                 :F(x) = 2*Sin(x)", "Y-Intercept               :0",
                     "X-Intercept(s)             :0, 180, 360, . . .", ""}));
}

TEST(TrigFieldTest, EscInTheFieldGoesBackToTheKeypad) {
    // Even with a whole equation typed.
    const auto run =
        run_calculator("key g\n" + enter("7") + "text 2*Sinx\nkey Esc\n" + "key Esc\n");
    // The resolution prompt comes only after an accepted equation, so its absence shows that Esc
    // dropped the typed text.
    EXPECT_FALSE(drew(run, "Enter The Resolution :"));
    // Shows that the script did reach the equation entry; without this check the one above would
    // also pass if the field had never opened.
    EXPECT_TRUE(drew(run, "y = 143*Tanx (for eg.)"));
}

// One case per family: the keys to send, and the two lists of text that the run must draw.
struct FamilyScript {
    const char* what;
    std::string script;  // from GRAPHS to the keypad's Esc
    // Item 2's answer first, then item 3's, as answers() sends them.
    Lines messages;
    // Item 5's lines, followed by item 11's.
    Lines info;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// FamilyScript. Without it a failing case would be shown as raw bytes instead of its name.
void PrintTo(const FamilyScript& f, std::ostream* os) {
    *os << f.what;
}

class FamilyAnswersTest : public testing::TestWithParam<FamilyScript> {};

// Each case starts a calculator of its own, so no coefficients or overlays carry over between
// families. Whole lists are compared, so an extra or missing box fails too.
TEST_P(FamilyAnswersTest, OnTheScreen) {
    const auto run = run_calculator(GetParam().script);
    EXPECT_EQ(messages(run), GetParam().messages);
    EXPECT_EQ(info_lines(run), GetParam().info);
}

// Items 2 and 3 once each, then 5 and 11.
std::string answers(int family, const std::vector<std::string>& values, const std::string& x,
                    const std::string& y) {
    // The order matters: coefficients come before the set-up, and the menu items work only after
    // it. Each answer is dismissed before the next item number is typed, and item 12 leaves the
    // menu so that the last Esc reaches the keypad.
    return choose(family, values) + set_up(1, 1, 1) + item(2) + enter(x) + "key Esc\n" + item(3) +
           enter(y) + "key Esc\n" + item(5) + "key space\n" + item(11) + "key space\n" + item(12) +
           "key Esc\n";
}

// The y given to item 3 is mostly the answer to item 2, so the two check each other: 2*3+1 = 7 and
// (7-1)/2 = 3. The hyperbola takes x = 0 instead, to reach the division error. The trigonometric y
// is compared as text, so its 1.4999999996447008 must match to the last digit.
INSTANTIATE_TEST_SUITE_P(
    Families, FamilyAnswersTest,
    testing::Values(
        FamilyScript{"line",
                     answers(1, {"2", "1"}, "3", "7"),
                     {"2(3) +1 ---> y = 7", "7 = 2x +1 --> x = 3"},
                     {"      STRAIGHT LINE       :F(x) = 2x +1", "Y-Intercept                :1",
                      "X-Intercept                :-0.5", "                     GRAPH & INVERSE",
                      "F(x) = F'(x) :(-1;-1)"}},
        FamilyScript{
            "absolute value",
            answers(2, {"-2", "1", "1"}, "0", "-1"),
            {"-2│0 -1│ +1 ---> y = -1", "-1 = -2│x -1│ +1 ---> x = 2   OR   x = 0"},
            {"  ABSOLUTE VALUE              :F(x) = -2│x -1│ +1",
             "Y-Intercept                    :-1", "X-Intercept                    :0.5  AND  1.5",
             "Maximum/Minimum Turning Point   :Maximum", "Axis of Symmetry               :x = 1",
             "Bending Point                  :(1;1)", "                     GRAPH & INVERSE",
             "F(x) = F'(x) :(1;1)"}},
        FamilyScript{
            "exponential",
            answers(3, {"2"}, "3", "8"),
            {"2^3 ---> y = 8", "8 = 2ⁿ ---> x = 3"},
            {"       EXPONENTIAL GRAPH  :F(x) = 2ⁿ", "Y-Intercept                :1",
             "X-Intercept                :Undefined", "                     GRAPH & INVERSE",
             "F(x) ?? F'(x)", "  (Working on this one. . .)"}},
        FamilyScript{
            "hyperbola",
            answers(4, {"5"}, "0", "10"),
            {"ERROR :Division By Zero", "10 = 5/x ---> x = 0.5"},
            {"            HYPERBOLA     :F(x) = 5/x", "Y-Intercept                :Undefined",
             "X-Intercept                :Undefined", "Axis of Symmetry           :y = x",
             "                     GRAPH & INVERSE",
             "F(x) = F'(x) (A Hyperbol is its own inverse!)"}},
        FamilyScript{"trigonometric",
                     answers(7, {"3*Cosx"}, "60", "1.5"),
                     {"y = 3*Cos(60) ---> y = 1.4999999996447008", "1.5 = 3*Cos(x) ---> x = 60"},
                     {"     Cos                 :F(x) = 3*Cos(x)", "Y-Intercept               :3",
                      "X-Intercept(s)             :90, 270, 450, . . .", "",
                      "                  GRAPH & INVERSE",
                      "F(x) ?? F'(x)        :(Working on this. . .)"}}));

}  // namespace
}  // namespace graph_test
