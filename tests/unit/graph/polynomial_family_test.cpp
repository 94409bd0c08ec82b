// Families 5 and 6 run through their menu: the closed forms of the quadratic, the
// root finder's answers, overlay and range changes.
#include <gtest/gtest.h>
#include <mpfr.h>

#include <cstdio>
#include <string>
#include <vector>

#include "family_session.h"

namespace graph {
namespace {

using test::ESC;
using test::FakeFrontend;
using test::Input;
using test::n;
using test::Session;

TEST(ParabolaTest, ClosedFormsOfXSquaredMinusThreeXPlusTwo) {
    Session run;
    // Item 5 shows the info box, item 3 solves for y = 0, and item 2 evaluates at x = 3, where 9 -
    // 9 + 2 = 2.
    run.family(PARABOLA, {n(1), n(-3), n(2)}, {n(5), n(3), n(0), n(2), n(3), ESC});
    // The axis is 3 / 2 = 1.5 and the value there 2.25 - 4.5 + 2 = -0.25. The leading coefficient
    // is positive, so the turning point is a minimum.
    EXPECT_EQ(run.info(), (std::vector<std::string>{
                              "         X-th DEGREE         :F(x) = ...+1x\xFD-3x+2",
                              "Y-Intercept                   :2",
                              "",
                              "X-Intercepts                  :1  AND  2",
                              "Maximum/Minimum Turning Point  :Minimum",
                              "Axis of Symmetry              :x = 1.5",
                              "Turningpoint                  :(1.5;-0.25)",
                          }));
    ASSERT_EQ(run.ui.messages.size(), 2u);
    EXPECT_EQ(run.ui.messages[0], "0 = 1x\xFD-3x+2 ---> x = 1 OR x = 2");
    EXPECT_EQ(run.ui.messages[1], "... +1x\xFD-3x+2  ---> y = 2");
    // Both names are set from the same coefficients; the G name is the one that stays when the
    // function is overlaid.
    EXPECT_EQ(run.state.labels.f, "F(x) = ... +1x\xFD-3x+2");
    EXPECT_EQ(run.state.labels.g, "G(x) = ... +1x\xFD-3x+2");
}

TEST(ParabolaTest, NegativeDiscriminantAndZeroLeadingCoefficient) {
    Session run;
    // For x^2 + 1 the discriminant is 0 - 4 = -4. Item 3 reports it as an error, while item 5
    // still opens its box and puts the finding on the intercept line.
    run.family(PARABOLA, {n(1), n(0), n(1)}, {n(3), n(0), n(5)});
    EXPECT_EQ(run.message(), "ERROR  :Discriminant Negative");
    EXPECT_EQ(run.info()[3], "X-Intercepts                  :Has only Imaginary Roots");
    Session flat;
    flat.family(PARABOLA, {n(0), n(2), n(1)}, {n(3), n(0), n(5), n(11)});
    // Items 3, 5 and 11 each refuse a zero leading coefficient with their own message, hence three
    // equal ones and no info box.
    EXPECT_EQ(flat.ui.messages, std::vector<std::string>(3, "ERROR  :Division By Zero"));
    EXPECT_TRUE(flat.ui.infos.empty());
    EXPECT_EQ(flat.ui.busy_opened, 1);  // the samples only: no search of an all-zero quartic
}

// With b = 0 the term -b / 2a is a negative zero in floating point, which would print as "-0" if
// it reached the text unchanged.
TEST(ParabolaTest, NoNegativeZeroIsShown) {
    Session run;
    run.family(PARABOLA, {n(1), n(0), n(0)}, {n(3), n(0), n(5)});
    EXPECT_EQ(run.ui.messages[0], "0 = 1x\xFD+0x+0 ---> x = 0 OR x = 0");
    EXPECT_EQ(run.info()[5], "Axis of Symmetry              :x = 0");
    EXPECT_EQ(run.info()[6], "Turningpoint                  :(0;0)");
}

TEST(ParabolaTest, GraphAndInverseListsEachPointOnce) {
    Session run;
    // On the line y = x, -x^2 + x + 1 = x gives x = 1 and x = -1. The points off that line satisfy
    // x + y = 2, which leads to (x - 1)^2 = 0 and so to (1;1) again. That repeated point must be
    // listed a single time.
    run.family(PARABOLA, {n(-1), n(1), n(1)}, {n(11)});
    const std::vector<std::string> lines = run.info();
    ASSERT_GE(lines.size(), 3u);
    EXPECT_EQ(lines[0], "                     GRAPH & INVERSE");
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "F(x) =  F'(x) :(1;1)"), 1);
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "F(x) =  F'(x) :(-1;-1)"), 1);
    // Starts at 2 so that the first comparison is between two point lines and the heading is left
    // out.
    for (std::size_t i = 2; i < lines.size(); ++i) EXPECT_NE(lines[i], lines[i - 1]);
    Session none;
    // x^2 + 1 = x has the discriminant 1 - 4 = -3, so the curve never meets its inverse on y = x,
    // and there is no meeting point off that line either.
    none.family(PARABOLA, {n(1), n(0), n(1)}, {n(11)});
    EXPECT_EQ(none.info(),
              (std::vector<std::string>{"                     GRAPH & INVERSE", "F(x) <> F'(x)"}));
}

// (p + q sqrt(r)) / s, worked out by MPFR and shown as the answers show a root:
// the 80-bit number nearest it with 17 digits.
struct Surd {
    long p, q, r, s;
};

mpfr_ptr value_of(mpfr_t v, const Surd& k) {
    mpfr_set_si(v, k.r, MPFR_RNDN);
    mpfr_sqrt(v, v, MPFR_RNDN);
    mpfr_mul_si(v, v, k.q, MPFR_RNDN);
    mpfr_add_si(v, v, k.p, MPFR_RNDN);
    mpfr_div_si(v, v, k.s, MPFR_RNDN);
    return v;
}

std::string shown(mpfr_t v) {
    char text[64];
    std::snprintf(text, sizeof text, "%0.17Lg", mpfr_get_ld(v, MPFR_RNDN));
    return text;
}

// The point (r; r^2 + br + c) for the root r.
std::string true_point(const Surd& root, long b, long c) {
    mpfr_t x, y;
    mpfr_inits2(256, x, y, static_cast<mpfr_ptr>(nullptr));
    value_of(x, root);
    mpfr_mul(y, x, x, MPFR_RNDN);
    mpfr_t bx;
    mpfr_init2(bx, 256);
    mpfr_mul_si(bx, x, b, MPFR_RNDN);
    mpfr_add(y, y, bx, MPFR_RNDN);
    mpfr_add_si(y, y, c, MPFR_RNDN);
    const std::string text = "(" + shown(x) + ";" + shown(y) + ")";
    mpfr_clears(x, y, bx, static_cast<mpfr_ptr>(nullptr));
    return text;
}

std::string true_root(const Surd& root) {
    mpfr_t x;
    mpfr_init2(x, 256);
    const std::string text = shown(value_of(x, root));
    mpfr_clear(x);
    return text;
}

// x^2 - 2x - 2 meets its inverse at its fixed points (3 -+ sqrt(17)) / 2 and on
// the cycle (1 -+ sqrt(13)) / 2; every digit shown is the true point's.
TEST(ParabolaTest, IrrationalAnswersAreRightToTheLastDigitShown) {
    Session run;
    run.family(PARABOLA, {n(1), n(-2), n(-2)}, {n(11), n(3), n(0), n(5)});
    const std::vector<Surd> roots = {{1, -1, 13, 2}, {3, -1, 17, 2}, {1, 1, 13, 2}, {3, 1, 17, 2}};
    std::vector<std::string> expected = {"                     GRAPH & INVERSE"};
    for (const Surd& r : roots) expected.push_back("F(x) =  F'(x) :" + true_point(r, -2, -2));
    EXPECT_EQ(run.ui.infos.at(0), expected);
    const std::string low = true_root({1, -1, 3, 1}), high = true_root({1, 1, 3, 1});
    EXPECT_EQ(run.ui.messages.at(0), "0 = 1x\xFD-2x-2 ---> x = " + low + " OR x = " + high);
    EXPECT_EQ(run.info()[3], "X-Intercepts                  :" + low + "  AND  " + high);
    EXPECT_EQ(run.info()[6], "Turningpoint                  :(1;-3)");
}

// x^2 + 3x meets its inverse at 0 and at -2, where F(F(x)) - x has a triple root.
TEST(ParabolaTest, ARepeatedMeetingPointIsExact) {
    Session run;
    run.family(PARABOLA, {n(1), n(3), n(0)}, {n(11)});
    EXPECT_EQ(run.info(),
              (std::vector<std::string>{"                     GRAPH & INVERSE",
                                        "F(x) =  F'(x) :(-2;-2)", "F(x) =  F'(x) :(0;0)"}));
}

struct RootListCase {
    const char* name;
    std::vector<Input> degree_and_coefficients;
    std::vector<std::string> lines;  // item 3 with y = 0
};

// Repeated roots at negative whole numbers, a root where the curve touches the
// axis, and simple roots that are exact in binary, from item 3 and item 5.
TEST(NthDegreeTest, RepeatedTouchingAndExactRootsAreListedOnceInOrder) {
    const std::vector<RootListCase> cases = {
        {"(x+2)^3", {n(3), n(1), n(6), n(12), n(8)}, {"x = -2 "}},
        {"(x+13)^3", {n(3), n(1), n(39), n(507), n(2197)}, {"x = -13 "}},
        {"(x+10)^2(x+5)", {n(3), n(1), n(25), n(200), n(500)}, {"x = -10 ", "x = -5 "}},
        {"(x+4)^2(x-1)", {n(3), n(1), n(7), n(8), n(-16)}, {"x = -4 ", "x = 1 "}},
        {"(x-1)^2(x+2)", {n(3), n(1), n(0), n(-3), n(2)}, {"x = -2 ", "x = 1 "}},
        {"2x+3", {n(1), n(2), n(3)}, {"x = -1.5 "}},
        {"x-0.5", {n(1), n(1), n(-0.5L)}, {"x = 0.5 "}},
    };
    for (const RootListCase& c : cases) {
        Session run;
        run.family(NTH_DEGREE, c.degree_and_coefficients, {n(3), n(0), ESC, n(5)});
        ASSERT_EQ(run.ui.infos.size(), 2u) << c.name;
        EXPECT_EQ(run.ui.infos[0], c.lines) << c.name;
        const std::vector<std::string> numbers = run.info();
        ASSERT_GE(numbers.size(), 4 + c.lines.size()) << c.name;
        for (std::size_t i = 0; i < c.lines.size(); ++i)
            EXPECT_EQ(numbers[3 + i].substr(numbers[3 + i].find(':') + 1), c.lines[i].substr(4))
                << c.name;
    }
}

TEST(NthDegreeTest, DegreeTwoIsTheParabola) {
    Session run;
    // The first number is the degree and the rest are the coefficients from the leading one down.
    // Degree 2 must give the same texts as the parabola's own closed forms.
    run.family(NTH_DEGREE, {n(2), n(1), n(-3), n(2)}, {n(3), n(0), n(5)});
    EXPECT_EQ(run.ui.messages[0], "0 = 1x\xFD-3x+2 ---> x = 1 OR x = 2");
    EXPECT_EQ(run.info()[3], "X-Intercepts                  :1  AND  2");
}

TEST(NthDegreeTest, CubicRootsFromItemsThreeAndFive) {
    Session run;
    // x^3 - 2x: item 3 for y = 10000 (no root in range), again for y = 0, item 5, item 11.
    run.family(NTH_DEGREE, {n(3), n(1), n(0), n(-2), n(0)},
               {n(3), n(10000), n(3), n(0), ESC, n(5), n(11)});
    ASSERT_EQ(run.ui.infos.size(), 3u);
    EXPECT_EQ(run.ui.infos[0], std::vector<std::string>{"No Real Roots !"});
    EXPECT_EQ(run.ui.infos[1], (std::vector<std::string>{"x = -1.414213562373095 ", "x = 0 ",
                                                         "x = 1.414213562373095 "}));
    EXPECT_EQ(run.ui.infos[2], (std::vector<std::string>{
                                   "         X-th DEGREE         :F(x) = ...+0x\xFD-2x+0",
                                   "Y-Intercept                   :0",
                                   "",
                                   "X-Intercepts                  :-1.414213562373095 ",
                                   "                             :0 ",
                                   "                             :1.414213562373095 ",
                                   "    ~                        :YES",
                               }));
    // Samples, two searches of item 3, none for item 5 (the roots of y = 0 are kept)
    // and item 11's empty box.
    EXPECT_EQ(run.ui.busy_opened, 4);
    EXPECT_EQ(run.ui.busy_open_now, 0);
}

TEST(NthDegreeTest, ManyRootsStayInsideTheInfoBox) {
    Session run;
    // Degree 0 with y equal to the constant: every scan point is a root.
    run.family(NTH_DEGREE, {n(0), n(4)}, {n(3), n(4), ESC});
    ASSERT_EQ(run.ui.infos.size(), 1u);
    // The root list is longer than the box, so the lines are cut at its limit; the ones kept are
    // the first, from the left end of the range in steps of 0.01.
    EXPECT_EQ(run.info().size(), std::size_t(INFO_BOX_LINES));
    EXPECT_EQ(run.info()[0], "x = -16 ");
    EXPECT_EQ(run.info()[1], "x = -15.99 ");
    EXPECT_EQ(run.state.labels.f, "F(x) = ... +4");
}

TEST(NthDegreeTest, LeadingZeroIsADivisionByZeroForItemFive) {
    Session run;
    // Degree 4 with the coefficients 0, 1, 0, 0, -1: the degree is taken as entered and not
    // lowered to 3, so item 5 stops at the zero in front.
    run.family(NTH_DEGREE, {n(4), n(0), n(1), n(0), n(0), n(-1)}, {n(5)});
    EXPECT_EQ(run.message(), "ERROR  :Division By Zero");
}

TEST(NthDegreeTest, ABreakDuringASearchGoesBackToTheMenu) {
    Session run;
    run.ui.cancel_after = 2000;  // past the 1120 samples, inside the first search
    run.family(NTH_DEGREE, {n(3), n(1), n(0), n(-2), n(0)}, {n(3), n(0), n(5)});
    // Item 3 was cancelled; item 5 searched again and was cancelled as well.
    ASSERT_EQ(run.ui.infos.size(), 1u);
    // The full box of this cubic has seven lines. Without a root list, its three intercept lines
    // shrink to one empty line, which leaves five.
    ASSERT_EQ(run.info().size(), 5u);
    EXPECT_EQ(run.info()[3], "");
    // A cancelled search must close its busy box too.
    EXPECT_EQ(run.ui.busy_open_now, 0);
}

TEST(FamilyRunTest, CancelledEntryOrSamplingLeavesTheFamily) {
    Session entry;
    // Esc answers the coefficient box itself, so the run ends before any further question.
    entry.ui.add({ESC});
    family_run(PARABOLA, entry.ui, entry.state, entry.settings, World{});
    EXPECT_EQ(entry.ui.boxes_opened, 1);  // no resolution dialog
    Session sampling;
    // The break comes during the first samples; the family then leaves without a drawing and with
    // no half-filled sample list in the state.
    sampling.ui.cancel_after = 10;
    sampling.family(PARABOLA, {n(1), n(0), n(0)}, {n(1)});
    EXPECT_TRUE(sampling.ui.displayed.empty());
    EXPECT_TRUE(sampling.state.samples.function.empty());
}

TEST(FamilyRunTest, InverseIsDrawnByOneDisplay) {
    Session run;
    // Item 4 asks for the inverse for its own drawing only. The item 1 after it has to skip the
    // inverse again.
    run.family(PARABOLA, {n(1), n(0), n(0)}, {n(4), n(1)});
    ASSERT_EQ(run.ui.displayed.size(), 2u);
    EXPECT_FALSE(run.ui.displayed[0].skip_inverse);
    EXPECT_TRUE(run.ui.displayed[1].skip_inverse);
    EXPECT_EQ(run.ui.displayed[0].samples.function.size(), 640u);
    EXPECT_EQ(run.ui.displayed[0].samples.inverse.size(), 480u);
    // 640 samples cover 32 units from -16, so sample 340 is x = 340 / 20 - 16 = 1, and 1 squared
    // is 1.
    EXPECT_FLOAT_EQ(run.ui.displayed[0].samples.function[340], 1.0f);
}

TEST(FamilyRunTest, ACancelledRangeChangeResamplesForTheSettingsInForce) {
    Session run;
    // Item 6: SUPER, then Esc at the X factor; then Display.
    run.family(NTH_DEGREE, {n(1), n(1), n(0)}, {n(5), n(6), n(4), ESC, n(5), n(1)});
    // The resolution was already stored when the next question was cancelled, while the factor
    // kept its old value. The samples must follow what is stored, or their number would no longer
    // match x_samples.
    EXPECT_EQ(run.settings.x_samples, 10240);
    EXPECT_EQ(run.settings.x_factor, 1);
    ASSERT_EQ(run.ui.displayed.size(), 1u);
    // The chosen resolution is 16 times the normal one: 16 * 640 = 10240 and 16 * 480 = 7680.
    EXPECT_EQ(run.ui.displayed[0].samples.function.size(), 10240u);
    EXPECT_EQ(run.ui.displayed[0].samples.inverse.size(), 7680u);
    // Samples, item 5, the recomputation, and item 5 again for the new range.
    EXPECT_EQ(run.ui.busy_opened, 4);
}

TEST(FamilyRunTest, ARangeChangeCancelledBeforeAnyChangeKeepsTheSamples) {
    Session run;
    run.family(PARABOLA, {n(1), n(0), n(0)}, {n(6), ESC});
    // Esc at the first question leaves the settings as they were, so only the first sampling
    // opened a busy box.
    EXPECT_EQ(run.ui.busy_opened, 1);
}

TEST(OverlayTest, TheOverlaidFunctionStaysForTheNextFamily) {
    Session run;
    // The first 9 turns overlay on. The second 9, item 6 and item 10 are each refused with a
    // message, and none of them may end the overlay.
    run.family(PARABOLA, {n(1), n(0), n(0)}, {n(9), n(9), n(6), n(10)});
    EXPECT_EQ(run.ui.messages,
              (std::vector<std::string>{"ERROR  :Already In Overlay Mode",
                                        "ERROR  :Can't Change Resolution While In Overlay Mode",
                                        "Function NOT available !"}));
    ASSERT_TRUE(run.state.overlay_mode);
    EXPECT_EQ(run.state.overlay.function.size(), 640u);
    // The next family asks for no resolution or factors and keeps the G names.
    const int opened = run.ui.boxes_opened;
    // Degree 1 with the coefficients 2 and 1, that is 2x + 1.
    run.family(NTH_DEGREE, {n(1), n(2), n(1)}, {n(1)});
    EXPECT_EQ(run.ui.boxes_opened - opened, 4);  // degree, coefficients, menu twice
    EXPECT_EQ(run.state.labels.g, "G(x) = ... +1x\xFD+0x+0");
    EXPECT_EQ(run.state.labels.f, "F(x) = ... +2x+1");
    ASSERT_FALSE(run.ui.displayed.empty());
    // Both curves are read at x = 1: the overlaid x^2 still gives 1, and the new function gives 2
    // + 1 = 3.
    EXPECT_EQ(run.ui.displayed.back().overlay.function[340], 1.0f);
    EXPECT_FLOAT_EQ(run.ui.displayed.back().samples.function[340], 3.0f);
}

TEST(OverlayTest, AMenuWithoutMemoryEndsOverlayMode) {
    Session run;
    run.family(PARABOLA, {n(1), n(0), n(0)}, {n(9)});
    ASSERT_TRUE(run.state.overlay_mode);
    // The coefficient box opens; the menu's dialog then finds no memory.
    run.ui.boxes_before_no_memory = 1;
    run.family(PARABOLA, {n(1), n(0), n(0)}, {});
    // The flag and the overlaid samples must go together; a flag left on without samples would
    // make the next family draw an empty overlay.
    EXPECT_FALSE(run.state.overlay_mode);
    EXPECT_TRUE(run.state.overlay.function.empty());
}

TEST(OverlayTest, ItemsEightAndTenLeaveTheStateAlone) {
    Session run;
    // Item 8 prints once and item 10 is not available; neither may switch overlay on.
    run.family(PARABOLA, {n(1), n(0), n(0)}, {n(8), n(10)});
    EXPECT_EQ(run.ui.printed, 1);
    EXPECT_FALSE(run.state.overlay_mode);
}

}  // namespace
}  // namespace graph
