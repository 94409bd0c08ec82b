// a¼ and "dec" have no keyboard keys: their buttons are clicked.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "calculator_run.h"

namespace calc_screens_test {
namespace {

const std::string FRACTION = "click 435 365\n";
const std::string DECIMAL = "click 475 365\n";

TEST(FractionKeysSystemTest, FractionsAddAndShowTheirDecimalValue) {
    const auto run = run_calculator("text 1\n" + FRACTION + "text 2\nkey +\n" + DECIMAL +
                                    "key o\ntext 1\n" + FRACTION + "text 2\nkey +\ntext 1\n" +
                                    FRACTION + "text 3\nkey Enter\n" + DECIMAL);
    const auto shown = display_texts(run);
    ASSERT_GE(shown.size(), 3u);
    EXPECT_NE(std::find(shown.begin(), shown.end(), "0.5"), shown.end());
    EXPECT_EQ(shown[shown.size() - 2], "5/6");
    EXPECT_EQ(shown.back(), "0.83333333333333333");
}

TEST(FractionKeysSystemTest, WrappingProductReducesWithoutATrap) {
    // ± has no keyboard key either.
    const auto run = run_calculator("text 65536\n" + FRACTION + "text 1\nkey *\ntext 32768\n" +
                                    FRACTION + "text 1\nclick 85 365\nkey Enter\n");
    EXPECT_EQ(display_texts(run).back(), "-2147483648/1");
}

}  // namespace
}  // namespace calc_screens_test
