// Ctrl+Break during a long root search: Cancel goes back to the menu with the
// coefficients as typed, Resume finishes the search.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "graph/graph_run.h"

namespace graph_test {
namespace {

using calc_screens_test::drew;

// y = x^20 - 1, degree 20.
std::string twentieth_power_minus_one() {
    // The degree comes first, then 21 coefficients from the highest power down: 1, nineteen zeros
    // for x^19 to x^1, and -1.
    std::vector<std::string> values = {"20", "1"};
    for (int i = 0; i < 19; ++i) values.push_back("0");
    values.push_back("-1");
    return choose(6, values);
}

// Item 2 runs after the cancelled search because its answer depends on the coefficients: 1^20 - 1
// = 0 only if they are unchanged.
TEST(RootBreakTest, CancelEndsTheSearchAndKeepsTheCoefficients) {
    const std::string script = twentieth_power_minus_one() + set_up(1, 10000, 1) + item(3) +
                               enter("0") + "key Ctrl+Break\nkey c\n" + item(2) + enter("1") +
                               "key Esc\nkey Esc\n" + item(12) + "key Esc\n";
    const auto run = calc_screens_test::run_calculator(script);
    EXPECT_TRUE(drew(run, " Interrupted By User"));
    // Roots are listed where info_lines reads, so an empty list means the cancelled search
    // reported none.
    EXPECT_TRUE(info_lines(run).empty());
    EXPECT_EQ(messages(run), std::vector<std::string>{"... +0x²+0x-1  ---> y = 0"});
}

TEST(RootBreakTest, ResumeFinishesTheSearch) {
    const std::string script = twentieth_power_minus_one() + set_up(1, 1000, 1) + item(3) +
                               enter("0") + "key Ctrl+Break\nkey r\nkey space\nkey Esc\n" +
                               item(12) + "key Esc\n";
    const auto run = calc_screens_test::run_calculator(script);
    EXPECT_TRUE(drew(run, " Interrupted By User"));
    // x^20 = 1 has just two real solutions, and each must appear once, in rising order, despite
    // the interruption.
    EXPECT_EQ(info_lines(run), (std::vector<std::string>{"x = -1 ", "x = 1 "}));
}

}  // namespace
}  // namespace graph_test
