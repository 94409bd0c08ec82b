// Overlay across families: any family overlaid, then any family (itself too)
// drawn over it on one scale.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "family_session.h"

namespace graph {
namespace {

using test::equation;
using test::Input;
using test::n;
using test::Session;

// The family is held by reference, so each entry must name a family object that outlives the
// table.
struct Entry {
    const Family& family;
    std::vector<Input> coefficients;
    std::string label, inverse_label;  // with G
};

// The table is built on the first call and shared by both loops, so the entries are compared with
// themselves too: seven families give 49 pairs.
const std::vector<Entry>& entries() {
    static const std::vector<Entry> all = {
        {STRAIGHT_LINE, {n(1), n(0)}, "G(x) = 1x +0", "G'(x)"},
        {ABSOLUTE_VALUE, {n(2), n(3), n(1)}, "G(x) = 2\xB3x -3\xB3 +1", "G'(x)"},
        {EXPONENTIAL, {n(2)}, "G(x) = 2\xFC", "G'(x) = Log(2)x"},
        {HYPERBOLA, {n(5)}, "G(x) = 5/x", "G'(x)"},
        {PARABOLA, {n(1), n(0), n(0)}, "G(x) = ... +1x\xFD+0x+0", "G'(x)"},
        {NTH_DEGREE, {n(3), n(1), n(0), n(-2), n(0)}, "G(x) = ... +0x\xFD-2x+0", "G'(x)"},
        {TRIGONOMETRIC, {equation("143*Tanx")}, "G(x) = 143*Tan(x)", "G'(x)"},
    };
    return all;
}

TEST(OverlayPairsTest, EveryFamilyIsDrawnOverEveryOther) {
    for (const Entry& first : entries())
        for (const Entry& second : entries()) {
            // A new session for each pair keeps the overlay and labels of one pair out of the
            // next.
            Session run;
            // Item 1 draws the first family and item 9 then makes it the overlay.
            run.family(first.family, first.coefficients, {n(1), n(9)});
            ASSERT_TRUE(run.state.overlay_mode);
            // Taken as a copy, because the second run appends to displayed and may move its
            // elements.
            const Samples alone = run.ui.displayed.at(0).samples;
            const int opened = run.ui.boxes_opened;
            run.family(second.family, second.coefficients, {n(4)});
            const std::string pair = std::to_string(first.family.number) + " under " +
                                     std::to_string(second.family.number);
            // No resolution or factors are asked: the entry and two menus only.
            const int entry_boxes = second.family.number == 6 ? 2 : 1;
            // Family 6 asks for the degree and then the coefficients, so it opens 2 + 2 = 4 boxes
            // where the others open 1 + 2 = 3.
            EXPECT_EQ(run.ui.boxes_opened - opened, entry_boxes + 2) << pair;
            EXPECT_EQ(run.state.labels.g, first.label) << pair;
            EXPECT_EQ(run.state.labels.g_inverse, first.inverse_label) << pair;
            ASSERT_EQ(run.ui.displayed.size(), 2u) << pair;
            const GraphState& shown = run.ui.displayed[1];
            EXPECT_TRUE(shown.overlay_mode) << pair;
            // Item 4 draws the inverse too, which is why both sample lists are checked below.
            EXPECT_FALSE(shown.skip_inverse) << pair;
            EXPECT_EQ(shown.overlay.function, alone.function) << pair;
            EXPECT_EQ(shown.overlay.inverse, alone.inverse) << pair;
            EXPECT_EQ(shown.samples.function.size(), 640u) << pair;
            EXPECT_EQ(shown.samples.inverse.size(), 480u) << pair;
            // Only the leading letter differs between the two names: "G(x) = 5/x" is expected as
            // "F(x) = 5/x".
            EXPECT_EQ(shown.labels.f, "F" + second.label.substr(1)) << pair;
        }
}

}  // namespace
}  // namespace graph
