// The display and the keypad's labels in words.
#include "calc/screens/spoken.h"

#include <gtest/gtest.h>

namespace calc {
namespace {

TEST(SpokenTest, NumbersAsAListenerFollowsThem) {
    struct Case {
        const char* display;
        const char* said;
    };
    const Case cases[] = {
        {"0", "0"},
        {"   -1500", "minus 1500"},
        {"-1.5e+03", "minus 1.5 times ten to the 3"},
        {"6.6725899999999997e-11", "6.6725899999999997 times ten to the minus 11"},
        {"1e+100", "1 times ten to the 100"},
        {"2.5e-05", "2.5 times ten to the minus 5"},
        {"FF", "F F"},
        {"-1A.8", "minus 1 A . 8"},
        {"3/4", "3 over 4"},
        {"-1 3/4", "minus 1 and 3 over 4"},
        {"inf", "infinity"},
        {"-inf", "minus infinity"},
        {"nan", "not a number"},
        {"Enter the mantissa (eg. 3 for x10^3)", "Enter the mantissa (eg. 3 for x10^3)"},
    };
    for (const Case& c : cases) EXPECT_EQ(number_words(c.display), c.said) << c.display;
}

TEST(SpokenTest, KeyLabelsWithSignsAreSaidInWords) {
    EXPECT_EQ(key_words("\xFB"), "square root");
    EXPECT_EQ(key_words("x\xFD"), "x squared");
    EXPECT_EQ(key_words("\xF1"), "change sign");
    EXPECT_EQ(key_words("x"), "times");
    EXPECT_EQ(key_words("Sin"), "Sin");
    EXPECT_EQ(key_words("\xE9"), "Θ");  // any other label as it is shown
}

}  // namespace
}  // namespace calc
