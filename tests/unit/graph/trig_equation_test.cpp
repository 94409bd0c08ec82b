// The trigonometric equation: what its field accepts, how a text is read, and
// E(x) and its solutions for every function and operator.
#include "graph/trig_equation.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace graph {
namespace {

constexpr int ENTER = 0x0D;
constexpr int ESC = 0x1B;
constexpr int BACKSPACE = 0x08;

using Outcome = EquationField::Outcome;

// The outcomes of typing text and then Enter.
std::vector<Outcome> type_and_enter(EquationField& field, const std::string& text) {
    std::vector<Outcome> outcomes;
    // Each character goes in as one key press, so every key has its own outcome and Enter's is the
    // last.
    for (char c : text) outcomes.push_back(field.key(c));
    outcomes.push_back(field.key(ENTER));
    return outcomes;
}

struct FieldCase {
    std::string text;
    bool accepted;
};

class EquationFieldTest : public testing::TestWithParam<FieldCase> {};

TEST_P(EquationFieldTest, EnterAcceptsOrBeepsAndStartsAgain) {
    EquationField field;
    const std::vector<Outcome> outcomes = type_and_enter(field, GetParam().text);
    EXPECT_EQ(outcomes.back(), GetParam().accepted ? Outcome::done : Outcome::beep);
    // A refused text is cleared, so the user starts from an empty field; an accepted one stays
    // exactly as typed, including its case and leading zeros.
    EXPECT_EQ(field.text(), GetParam().accepted ? GetParam().text : "");
}

// The limit is the number's value and not its length: 32767 passes even with zeros in front, and
// 32768 is refused. The twenty-digit number checks that a value too large for an integer is
// refused and does not wrap round to a small one.
INSTANTIATE_TEST_SUITE_P(
    Texts, EquationFieldTest,
    testing::Values(FieldCase{"143*Tanx", true}, FieldCase{"Sinx", true}, FieldCase{"2-Cosx", true},
                    FieldCase{"cosecx", true}, FieldCase{"5/SECX", true}, FieldCase{"-Cotx", true},
                    FieldCase{"32767*Sinx", true}, FieldCase{"00032767*Sinx", true},
                    FieldCase{"Sinx*2", true},  // the digit has an operator
                    FieldCase{"sin2x", false},  // a digit and no operator
                    FieldCase{"2Sinx", false}, FieldCase{"Sin", false},
                    FieldCase{"aSinx", false},  // the letters collect into ASINX
                    FieldCase{"2*SinxCosx", false}, FieldCase{"32768*Sinx", false},
                    FieldCase{"40000*Sinx", false}, FieldCase{"99999999999999999999*Sinx", false}));

TEST(EquationFieldEditTest, OnlyDigitsLettersAndOperatorsAreTyped) {
    EquationField field;
    // The last two codes lie outside ASCII, and 0x4B00 does not fit in a char, so the key has to
    // be judged as a whole int.
    for (int key : {int(' '), int('.'), int('('), int('^'), 0x81, 0x4B00})
        EXPECT_EQ(field.key(key), Outcome::beep) << key;
    EXPECT_EQ(field.text(), "");
    EXPECT_EQ(field.key(ENTER), Outcome::editing);  // an empty field starts again
    for (char c : std::string("2*Sinxx")) field.key(c);
    // Removes only the last character, here the second x.
    EXPECT_EQ(field.key(BACKSPACE), Outcome::editing);
    EXPECT_EQ(field.text(), "2*Sinx");
    // Esc cancels even though the text in the field would be accepted by Enter.
    EXPECT_EQ(field.key(ESC), Outcome::cancelled);
}

TEST(EquationFieldEditTest, ATwentySixthCharacterBeepsAndIsNotAdded) {
    EquationField field;
    // 7 characters and 18 letters make 25, the most the field holds. The text is no valid
    // equation, but that is judged at Enter and not while typing.
    const std::string full = "1*Sinx+" + std::string(18, 'a');
    ASSERT_EQ(full.size(), 25u);
    for (char c : full) EXPECT_EQ(field.key(c), Outcome::editing);
    // The letter itself is allowed; only the full field makes it beep.
    EXPECT_EQ(field.key('b'), Outcome::beep);
    EXPECT_EQ(field.text(), full);
}

struct ParseCase {
    std::string text;
    TrigType type;
    // A blank when no operator stands before the function name.
    char op;
    int coefficient;
    std::string shown;  // coefficient, operator and name as the labels write them
};

class ParseTest : public testing::TestWithParam<ParseCase> {};

TEST_P(ParseTest, FunctionOperatorAndCoefficient) {
    const ParseCase& c = GetParam();
    const std::optional<TrigEquation> e = parse_trig_equation(c.text);
    // Stops the test before the empty optional would be read.
    ASSERT_TRUE(e.has_value());
    EXPECT_EQ(e->type, c.type);
    EXPECT_EQ(e->op, c.op);
    EXPECT_EQ(e->coefficient, c.coefficient);
    const ShownTerm term = shown_term(*e);
    // The shown term can differ from the stored one: "Sinx" is stored with a blank operator and
    // coefficient 0 but shown as "1*Sin".
    EXPECT_EQ(std::to_string(term.coefficient) + term.op + std::string(trig_name(e->type)),
              c.shown);
}

// Upper and lower case are read alike. Of two operators before the name the last one counts, so
// "5+-COSECX" is 5 - Cosec. Whatever follows the first function is ignored, which makes "Sinx*2"
// plain Sin and "Cosx+Sinx" plain Cos.
INSTANTIATE_TEST_SUITE_P(Texts, ParseTest,
                         testing::Values(ParseCase{"143*Tanx", TrigType::tan, '*', 143, "143*Tan"},
                                         ParseCase{"Sinx", TrigType::sin, ' ', 0, "1*Sin"},
                                         ParseCase{"2-Cosx", TrigType::cos, '-', 2, "2-Cos"},
                                         // With no digits * and / keep t, + and - add nothing.
                                         ParseCase{"*Cosx", TrigType::cos, '*', 1, "1*Cos"},
                                         ParseCase{"/Secx", TrigType::sec, '/', 1, "1/Sec"},
                                         ParseCase{"-Sinx", TrigType::sin, '-', 0, "0-Sin"},
                                         ParseCase{"+cotx", TrigType::cot, '+', 0, "0+Cot"},
                                         ParseCase{"0*Sinx", TrigType::sin, '*', 0, "0*Sin"},
                                         ParseCase{"5+-COSECX", TrigType::cosec, '-', 5, "5-Cosec"},
                                         ParseCase{"Sinx*2", TrigType::sin, ' ', 0, "1*Sin"},
                                         ParseCase{"Cosx+Sinx", TrigType::cos, ' ', 0, "1*Cos"}));

struct ValueCase {
    std::string text;
    long double x, y;
};

class TrigValueTest : public testing::TestWithParam<ValueCase> {};

TEST_P(TrigValueTest, EOfXInDegrees) {
    const ValueCase& c = GetParam();
    // A is close to 180/pi but not equal: "about" the exact value.
    EXPECT_NEAR(double(trig_value(*parse_trig_equation(c.text), c.x)), double(c.y),
                1e-9 * std::max(1.0, std::fabs(double(c.y))))
        << c.text << " at " << double(c.x);
}

// The coefficient stands on the left of the operator: 2/Sinx at 30 degrees is 2 / 0.5 = 4, and
// -Sinx is 0 - 0.5 = -0.5.
INSTANTIATE_TEST_SUITE_P(TypesAndOperators, TrigValueTest,
                         testing::Values(ValueCase{"Sinx", 30, 0.5L}, ValueCase{"Cosx", 60, 0.5L},
                                         ValueCase{"Tanx", 45, 1}, ValueCase{"Cosecx", 30, 2},
                                         ValueCase{"Secx", 60, 2}, ValueCase{"Cotx", 45, 1},
                                         ValueCase{"2*Sinx", 30, 1}, ValueCase{"2/Sinx", 30, 4},
                                         ValueCase{"2+Sinx", 30, 2.5L},
                                         ValueCase{"2-Sinx", 30, 1.5L},
                                         ValueCase{"143*Tanx", 45, 143}, ValueCase{"*Cosx", 0, 1},
                                         ValueCase{"-Sinx", 30, -0.5L},
                                         ValueCase{"0*Sinx", 30, 0}));

TEST(TrigValueTest, ReciprocalsTakeThePoleValueWhereTheirDenominatorIsZero) {
    // Exact equality, because the pole value replaces the division by zero and is not calculated.
    EXPECT_EQ(trig_value(*parse_trig_equation("Cosecx"), 0), TRIG_POLE);
    EXPECT_EQ(trig_value(*parse_trig_equation("Cotx"), 0), TRIG_POLE);
    // The operator is applied after the replacement, so the coefficient multiplies the pole value
    // as it would any other.
    EXPECT_EQ(trig_value(*parse_trig_equation("3*Cotx"), 0), 3 * TRIG_POLE);
    // Sin, Cos and Tan convert with A, which is not quite 180/pi.
    EXPECT_NE(trig_value(*parse_trig_equation("Sinx"), 30), std::sin(30 / DEGREES_B));
}

struct SolutionCase {
    std::string text;
    long double y;
    // In degrees and in increasing order.
    std::vector<double> first_three;  // empty: no real solution
};

class TrigSolutionTest : public testing::TestWithParam<SolutionCase> {};

TEST_P(TrigSolutionTest, SolutionsOfTheFunctionInIncreasingOrder) {
    const SolutionCase& c = GetParam();
    const TrigEquation e = *parse_trig_equation(c.text);
    // At most three solutions are asked for, since a periodic function has no end of them.
    const std::vector<long double> found = solutions(e, c.y, 3);
    // Also covers the case of no solution, where both sizes are 0 and the loop is skipped;
    // otherwise it guards the indexing.
    ASSERT_EQ(found.size(), c.first_three.size()) << c.text << " = " << double(c.y);
    for (std::size_t i = 0; i < found.size(); ++i) {
        EXPECT_NEAR(double(found[i]), c.first_three[i], 1e-9) << c.text << " #" << i;
        // Each is a solution of E itself (E converts with A, the inverse with B).
        EXPECT_NEAR(double(trig_value(e, found[i])), double(c.y),
                    1e-8 * std::max(1.0, std::fabs(double(c.y))))
            << c.text << " #" << i;
    }
    if (found.empty()) {
        // An equation without a real solution is signalled by a first solution that is infinite or
        // not a number, so callers must test it before use.
        EXPECT_FALSE(std::isfinite(first_solution(e, c.y)));
    }
}

// The operator is undone first: 2/Sinx = 4 means Sin = 2 / 4 = 0.5, which gives 30, 180 - 30 = 150
// and then 30 + 360 = 390. For Sin = 1 both series give 90, so the next angle is 450. The list
// begins at the principal angle, which may be negative: Sin = -1 starts at -90. Secx = 0.5 would
// need Cos = 2, so it has no solution.
INSTANTIATE_TEST_SUITE_P(
    TypesAndOperators, TrigSolutionTest,
    testing::Values(
        SolutionCase{"Sinx", 0, {0, 180, 360}}, SolutionCase{"Cosx", 0, {90, 270, 450}},
        SolutionCase{"Tanx", 0, {0, 180, 360}}, SolutionCase{"2*Sinx", 1, {30, 150, 390}},
        SolutionCase{"3*Cosx", 1.5L, {60, 300, 420}}, SolutionCase{"2/Sinx", 4, {30, 150, 390}},
        SolutionCase{"2+Sinx", 2.5L, {30, 150, 390}}, SolutionCase{"2-Sinx", 1.5L, {30, 150, 390}},
        SolutionCase{"143*Tanx", 143, {45, 225, 405}}, SolutionCase{"Cosecx", 2, {30, 150, 390}},
        SolutionCase{"Secx", 2, {60, 300, 420}}, SolutionCase{"Cotx", 1, {45, 225, 405}},
        SolutionCase{"Cotx", 0, {90, 270, 450}},
        // The two series meet: each angle once.
        SolutionCase{"Sinx", 1, {90, 450, 810}}, SolutionCase{"Sinx", -1, {-90, 270, 630}},
        SolutionCase{"Cosx", 1, {0, 360, 720}},
        // No real solution.
        SolutionCase{"Sinx", 2, {}}, SolutionCase{"Cosx", -1.5L, {}}, SolutionCase{"Cosecx", 0, {}},
        SolutionCase{"Secx", 0.5L, {}}, SolutionCase{"2/Sinx", 0, {}}));

}  // namespace
}  // namespace graph
