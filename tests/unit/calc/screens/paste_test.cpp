// A paste is typed as the user would key it: each accepted text must leave the
// display showing what the text means, and anything else is refused whole.
#include "calc/screens/paste.h"

#include <gtest/gtest.h>

#include <string>

#include "calc/dispatch.h"
#include "calc/state.h"
#include "unit/calc/calc_harness.h"

namespace {

using namespace calc;

constexpr ui::NumberFormat POINT{'.', ','};
constexpr ui::NumberFormat COMMA{',', '.'};

std::string display_after_paste(std::string_view text, int base = DEC,
                                ui::NumberFormat format = POINT) {
    calc_test::fresh_calculator();
    state.number_base = static_cast<int16_t>(base);
    const auto keys = paste_keys(text, base, format);
    if (!keys) return "refused";
    for (Key key : *keys) dispatch_key(key);
    return calc_test::display();
}

TEST(PasteTest, NumbersAndArithmeticAreTypedAsWritten) {
    const struct {
        const char* text;
        const char* display;
    } cases[] = {
        {"42", "42"},
        {"1.5e3", "1500"},
        {"1.5E3", "1500"},
        {"2.5e-3", "0.0025"},
        {"1e+2", "100"},
        {"-1.5e3", "-1500"},
        {"-12.5", "-12.5"},
        {".5", ".5"},
        {"1,234,567.25", "1234567.25"},
        {"1 234 567", "1234567"},
        {"1\xC2\xA0"
         "234",
         "1234"},        // a no-break space between the thousands
        {"12\n", "12"},  // the line end copied with a number
        {"2+3*4=", "14"},
        {"(2+3)*4=", "20"},
        {"2*-3=", "-6"},
        {"10-2=", "8"},
        {"-(2+3)=", "-5"},
        {"2^10=", "1024"},
        {"50%", "0.5"},
        {"1.5e3+1=", "1501"},
        {"2+3=*2=", "10"},  // the result goes on as an operand
        {"2 x 3", "refused"},
    };
    for (const auto& c : cases) EXPECT_EQ(display_after_paste(c.text), c.display) << c.text;
}

TEST(PasteTest, AnythingElseIsRefusedWhole) {
    for (const char* text :
         {"",     "   ",  "sin(30)", "1.2.3", "1e",       "e3",  "1e3.5", "12abc",
          "3!",   "1<<2", "1.5x",    "--5",   "\xC3\x97", "-",   ".",     "2(3)",
          "(2)3", "*2",   "2*-(3)",  "()",    "2+=",      "50%3"}) {
        EXPECT_FALSE(paste_keys(text, DEC, POINT)) << '"' << text << '"';
    }
    EXPECT_FALSE(paste_keys(std::string(PASTE_LIMIT + 1, '1'), DEC, POINT));
    EXPECT_TRUE(paste_keys(std::string(PASTE_LIMIT, '1'), DEC, POINT));
}

// A decimal comma where the locale writes one; elsewhere a comma only between thousands.
TEST(PasteTest, TheLocaleChoosesTheDecimalSeparator) {
    const struct {
        const char* text;
        const char* with_point;
        const char* with_comma;
    } cases[] = {
        {"3,14", "refused", "3.14"},         {"3.14", "3.14", "refused"},
        {"1,234,567", "1234567", "refused"}, {"1.234.567,5", "refused", "1234567.5"},
        {"2,5e3", "refused", "2500"},        {"(1.000 + 24) / -2 =", "-12.5", "-512"},
        {"1,5 + 1,25 =", "refused", "2.75"}, {"12,34 + 1 =", "refused", "13.34"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(display_after_paste(c.text, DEC, POINT), c.with_point) << c.text;
        EXPECT_EQ(display_after_paste(c.text, DEC, COMMA), c.with_comma) << c.text;
    }
}

TEST(PasteTest, DigitsFollowTheNumberBase) {
    EXPECT_EQ(display_after_paste("ff", HEX), "FF");
    EXPECT_EQ(display_after_paste("1E3", HEX), "1E3");  // a digit, not an exponent
    EXPECT_EQ(display_after_paste("101", BIN), "101");
    EXPECT_EQ(display_after_paste("102", BIN), "refused");
    EXPECT_EQ(display_after_paste("78", OCT), "refused");
    EXPECT_EQ(display_after_paste("ff", DEC), "refused");
}

}  // namespace
