// The calculation logic as the user keys it: each case is a key sequence, the
// display it ends with and the errors it showed on the way.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <string>
#include <string_view>

#include "calc/numbers.h"
#include "unit/calc/calc_harness.h"

namespace {

using calc_test::press;

struct KeyCase {
    const char* keys;
    // Exact text, or "~" and a number the display must match to 13 digits.
    const char* display;
    const char* errors = "";  // joined by " | "
};

void PrintTo(const KeyCase& c, std::ostream* out) {
    *out << '"' << c.keys << '"';
}

class KeysTest : public testing::TestWithParam<KeyCase> {};

TEST_P(KeysTest, ShowsResultAndErrors) {
    const KeyCase& c = GetParam();
    calc_test::fresh_calculator();
    press(c.keys);
    const std::string expected = c.display;
    if (expected[0] == '~') {
        const long double want = calc::text_to_value(expected.substr(1));
        const long double got = calc::text_to_value(calc_test::display());
        EXPECT_NEAR(static_cast<double>(got / want), 1.0, 1e-13) << calc_test::display();
    } else {
        EXPECT_EQ(calc_test::display(), expected);
    }
    EXPECT_EQ(calc_test::errors_text(), c.errors);
}

constexpr const char* DIVISION = "ERROR 0 :Division by ZERO";
constexpr const char* TRIG_DIVISION = "ERROR 0 :Division By Zero";
constexpr const char* SQRT = "ERROR 1 :Can't calculate Sqrt of a negative number";
constexpr const char* ZERO_ARGUMENT = "ERROR 2 :Argument can't be ZERO";
constexpr const char* UNDEFINED = "ERROR 3 :Result Is Undefined (OverFlow)";
constexpr const char* OVERFLOW = "ERROR 3 :Overflow";
constexpr const char* OUTSIDE_ONE = "ERROR 4 :Argument can't be greater than 1 or less than -1";
constexpr const char* INSIDE_ONE = "ERROR 4 :Argument can't be between 1 and -1";
constexpr const char* FRACTION_FACTORIAL = "ERROR 5 :Can't Calculate n! Of A Floating Point Number";
constexpr const char* NEGATIVE_FACTORIAL = "ERROR 6 :Can't Calculate n! Of A Negative Number";

const KeyCase CASES[] = {
    // Typing.
    {"0 0 7", "7"},
    {"1 D 2", "12"},  // the letter digits type only in HEX
    {"1.50 +/-", "-1.50"},
    {"1.50 +/- 3 =", "-1.503"},
    {"1 . . 5", "1.5"},
    {"1.5 < < . 2", "1.2"},
    {"2 + 3 = <", "0"},
    {"12 + 34 = <", "0"},    // a finished result is wiped whole, not cut to "3"
    {"12 +/- +/- <", " 1"},  // a sign cell left by ± does not wipe the number
    {"2 + 3 = +/-", "-5"},   // ± after a result works on the result
    {"2 + 3 = +/- =", "-5"},
    {"2 + 3 = +/- 7", "7"},
    {"0. +/- 5 . 2", "5.2"},
    // Precedence.
    {"2 + 3 x 4 =", "14"},
    {"2 x 3 + 4 =", "10"},
    {"2 + 3 x 4 - 1 =", "13"},
    {"10 - 2 x 3 x 4 =", "-14"},
    {"2 + 3 x", "3"},
    {"1 + 2 x 3 +", "7"},
    {"8 / 4 / 2 =", "1"},
    {"7 =", "7"},
    {"2 + 3 = x 4 =", "20"},
    {"2 + + 3 =", "5"},
    {"1 + 2 x 3 AND 7 =", "7"},  // AND ends the x chain like + does
    {"3 AND 3 x 2 =", "2"},      // logic operators bind like + and -
    {"1 SHL 2 x 3 =", "64"},
    {"2 - 2 + 3 x^n 2 =", "9"},  // a pending 0 is still an operand
    // Parentheses.
    {"( 2 + 3 ) =", "5"},
    {"2 x ( 3 + 4 ) =", "14"},
    {"2 + 3 x ( 4 + 5 ) =", "29"},
    {"2 + ( 3 + 4 ) x 5 =", "37"},
    {"2 + 3 x ( 4 + 5 ) x 2 =", "56"},
    {"( 5 ) =", "5"},
    {"2 x ( 3 ) =", "6"},
    {"2 x ( ( 1 + 2 ) ) =", "6"},
    {"( 1 + 2 x 3 ) + ( 2 x ( 1 + 1 ) ) =", "11"},
    {"( 2 + 3 ) x ( 4 - 1 ) - 2 =", "13"},
    {"5 x ( 2 + 3 =", "5"},  // "=" finishes the innermost level
    {") 5 =", "5"},
    {"( ( 2 + CA 3 + 4 =", "7"},
    {"( 2 ) 3 =", "3"},
    {"2 + 3 x<>y =", "5"},
    {"2 - 3 x<>y =", "1"},
    // Tight operations.
    {"2 x^n ( 1 + 2 ) =", "8"},
    {"2 x^n 10 =", "1024"},
    {"2 x 3 x^n 2 =", "18"},
    {"1 + 2 x 3 x^n 2 =", "19"},
    {"2 x^n 3 x^n 2 =", "4294967296"},  // xⁿ already waits: "32" is typed
    {"2 x^n x^n 3 =", "8"},             // a second press of the same key is ignored
    {"2 EXP 3 x^n 2 =", "4000000"},
    // Bases beyond 2^4096 whose powers still fit the 80-bit range.
    {"1.1 EXP 1233 = x2", "1.21e+2466"},
    {"1 EXP 2000 = x^n 2 =", "1e+4000"},
    {"1 EXP 2470 = x2", "0"},  // a real overflow still gives 0
    {"2 x^n ( 3 x ( 1 + 1 ) ) =", "64"},
    {"1 + 2 x 3 x^n ( 1 + 1 ) =", "19"},
    {"2 EXP ( 1 + 2 ) =", "2000"},
    {"2 x^n ( 3 x^n 2 ) =", "512"},
    {"2 x^n ( 3 =", "3"},
    {"2 x^n ( 3 ) =", "8"},
    {"2 x^n 3 ( 4 ) =", "16"},  // "(" drops the typed 3; the power takes the parenthesis
    {"1 + 2 x 2 x^n ( 1 + 2 x 2 x^n ( 1 + 1 ) ) =", "1025"},
    {"3 x ( 2 x^n 3 ) x^n 2 =", "192"},
    {"( 2 + 3 ) x^n 2 =", "25"},
    {"2 + 3 nPr 2 x 2 =", "14"},
    {"5 - 3 nCr 2 =", "2"},
    {"2 x^n 3 nPr 2 =", "56"},
    {"27 root 3 + 1 =", "4"},
    {"2 x 27 root ( 1 + 2 ) =", "6"},
    {"1 + 2 EXP 2 x 3 =", "601"},
    {"1 + 2 x 3 x<>y =", "7"},
    {"5 x ( 1 + 2 ) 4 =", "20"},
    {"2 EXP", "Enter the mantissa (eg. 3 for x10^3)"},
    {"2 EXP 3 =", "2000"},
    {"8 root 3 =", "2"},
    {"8 +/- root 3 =", "0"},
    {"16 root 0 =", "0", DIVISION},
    {"16 +/- root 2 =", "0", SQRT},
    {"8 +/- root 2.5 =", "0", SQRT},
    {"0 x^n 0 =", "0"},
    {"0 x^n 1 +/- =", "0"},
    {"2 +/- x^n 0.5 =", "0"},
    {"5 nPr 2 =", "20"},
    {"5 nCr 2 =", "10"},
    {"3 nPr 5 =", "0",
     "ERROR 6 :Can't Calculate n! Of A Negative Number | ERROR 0 :Division by ZERO"},
    {"2 nCr 3 =", "0",
     "ERROR 6 :Can't Calculate n! Of A Negative Number | ERROR 0 :Division by ZERO"},
    {"1755 nPr 1 + 2 =", "2", OVERFLOW},
    {"10 x^n 5000 =", "0"},  // overflow of the library gives 0
    {"1 EXP 4900 x 1 EXP 4900 =", "inf"},
    // Errors reset the calculation.
    {"8 / 0 +", "0", DIVISION},
    {"8 / 0 + 3 =", "3", DIVISION},
    {"2 + ( 3 / 0 ) 4 =", "4", DIVISION},
    // Bases and logic.
    {"255 HEX", "FF"},
    {"HEX 1 + 1 =", "2"},
    {"HEX A + B + C =", "21"},
    {"HEX A x^n 2 =", "64"},
    {"5 +/- BIN", "11111111111111111111111111111011"},
    {"5 +/- BIN DEC", "-5"},
    {"5 +/- HEX", "FFFFFFFB"},
    {"5 +/- HEX DEC", "2147483647"},
    {"1 +/- BIN DEC", "-1"},
    {"1 +/- HEX", "FFFFFFFF"},
    {"12.75 BIN", "1100"},
    {"12 HEX 3", "C3"},
    {"OCT 7 8 9", "7"},
    {"BIN 1 2 0 1", "101"},
    {"BIN 101 x 11 =", "1111"},
    {"OCT 17 DEC", "15"},
    {"HEX FFFFFFFF + 1 =", "7FFFFFFF"},
    {"HEX A +/-", "FFFFFFF6"},
    {"HEX A +/- + 1 =", "FFFFFFF7"},
    {"HEX F NOT", "FFFFFFF0"},
    {"HEX 2 + 3 = DEC", "5"},
    {"HEX pi", "3"},
    {"HEX A STO #3 CA DEC RCL #3", "10"},
    {"6 NAND 3 =", "-3"},
    {"12 NAND 10 =", "-9"},
    {"6 NOR 3 =", "-8"},
    {"6 XNOR 3 =", "-6"},
    {"6 AND 3 =", "2"},
    {"6 OR 3 =", "7"},
    {"6 XOR 3 =", "5"},
    {"5 NOT", "-6"},
    {"5 ~", "-6"},
    {"1 SHL 31 =", "-2147483648"},
    {"8 +/- SHR 1 =", "-4"},
    {"1 SHL 32 =", "0"},
    {"8 +/- SHR 40 =", "-1"},
    {"8 SHR 40 =", "0"},
    {"1 SHL 257 =", "2"},  // the count's low 8 bits
    {"12.7 AND 15 =", "12"},
    {"1 EXP 30 AND 1 =", "0"},
    {"2 x^n 63 + 6 AND 7 =", "6"},
    {"1 EXP 4900 x 1 EXP 4900 AND 5 =", "0"},
    {"3000000000 AND 1 =", "0"},
    // Trigonometry, degrees.
    {"90 Tan", "0", UNDEFINED},
    {"270 Tan", "0", UNDEFINED},
    {"90 +/- Tan", "0", UNDEFINED},
    {"180 Tan", "0"},
    {"0 Tan", "0"},
    {"90.5 Tan", "~-114.5886501293088"},
    {"90.5 +/- Tan", "~114.5886501293088"},
    {"90 Cot", "0", UNDEFINED},
    {"180 Cot", "~-8165619676597685"},
    {"0 Cot", "0", TRIG_DIVISION},
    {"0 Cosec", "0", TRIG_DIVISION},
    {"180 Cosec", "~8165619676597685"},
    {"90 Sec", "~1.633123935319537e+16"},
    {"30 Sin", "0.49999999999999998"},  // π is the double value
    {"60 Cos", "0.50000000000000004"},
    {"45 Tan", "0.99999999999999994"},
    {"1 ASin", "90.000000000000004"},
    {"1.0000000001 ASin", "0", OUTSIDE_ONE},
    {"2 +/- ACos", "0", OUTSIDE_ONE},
    {"0.5 ACos", "60.000000000000002"},
    {"1 ATan", "45.000000000000002"},
    {"0 ACosec", "0", INSIDE_ONE},
    {"0.5 ASec", "0", INSIDE_ONE},
    {"1 +/- ACosec", "-90.000000000000004"},
    {"2 ASec", "60.000000000000002"},
    {"0 ACot", "0", TRIG_DIVISION},
    {"1 +/- ACot", "-45.000000000000002"},
    {"hyp 1 Sin", "~1.1752011936438014"},
    {"hyp 1 Sin 1 Sin", "~0.01745240643728351"},
    {"hyp 90 Tan", "1"},
    {"hyp 0.5 ASin", "30.000000000000001"},
    {"hyp 0.5 ASin 1 Sin", "~1.1752011936438014"},
    {"hyp 20000 Cos", "0"},
    {"hyp 90 Tan 90 Tan", "0", UNDEFINED},
    // Radians and grads.
    {"DRG pi Tan", "~5.0165576126683320235e-20"},
    {"DRG 0.5 ATan", "~0.46364760900080611621"},
    {"DRG 90 DRG DRG Sin", "1"},
    {"DRG DRG 100 Tan", "0", UNDEFINED},
    {"DRG DRG 200 Tan", "0"},
    {"DRG DRG 0 Sin", "0"},
    {"DRG DRG 0 ASin", "0"},
    {"DRG DRG 1 ASin", "100"},
    {"DRG DRG 50 Tan", "0.99999999999999994"},
    {"180 DRG>", "3.1415926535897931"},
    {"180 DRG> DRG>", "200"},
    {"200 DRG> DRG> DRG>", "200"},
    {"45 DRG", "45"},
    {"DRG> 30 Sin", "~-0.98803162409286178"},
    {"180 DRG> 2", "2"},
    // One-operand keys.
    {"50 %", "0.5"},
    {"4 sqrt", "2"},
    {"4 +/- sqrt", "0", SQRT},
    {"3 x2", "9"},
    {"2 1/x", "0.5"},
    {"0 1/x", "0", DIVISION},
    {"2 10^n", "100"},
    {"1 e^n", "2.7182818284590451"},
    {"0 e^n", "1"},
    {"710 e^n", "1.7976931348623157e+308"},
    {"709.7822265625 e^n", "1.7976931348623157e+308"},
    {"709 +/- e^n", "0"},
    {"0 ln", "0", ZERO_ARGUMENT},
    {"0 log", "0", ZERO_ARGUMENT},
    {"1 +/- ln", "0"},
    {"1 +/- log", "0"},
    {"1000 log", "3"},
    {"1 ln", "0"},
    {"0 n!", "1"},
    {"5 n!", "120"},
    {"1754 n!", "~1.979261890105010e4930"},
    {"1755 n!", "0", OVERFLOW},
    {"1754.5 n!", "0", OVERFLOW},
    {"3.5 +/- n!", "0", FRACTION_FACTORIAL},
    {"3 +/- n!", "0", NEGATIVE_FACTORIAL},
    {"2 + 3 n! =", "8"},
    {"2 [x]", "2"},
    // Polar and rectangular.
    {"0 a 5 b >rT a", "5"},
    {"0 a 5 b >rT b", "0"},
    {"3 a 4 b >rT b", "~53.13010235415598"},
    {"3 a 4 b >rT >rT a", "5"},
    {"3 a 4 b >rT a 2 x 3 =", "6"},  // "a" recalls a finished entry
    {"2 a 90 b >xy b", "2"},
    {"2 a 0 b >xy a a", "2"},
    {"2 a 0 b >xy CA 7 a 1 b >xy a", "~6.9989338660947391"},
    // Memories and π.
    {"5 STO #3 CA RCL #3", "5"},
    {"7 STO #150 CA RCL #99", "7"},
    {"0 STO #4 CA 8 RCL #4", "8"},
    {"5 STO #esc", "0"},
    {"5 STO #esc + 1 =", "6"},
    {"5 RCL #esc", "0"},
    {"5 STO #2 RCL #2 + 1 =", "6"},
    {"5 STO #2 RCL #2 3", "3"},
    {"5 x>M CA RM", "5"},
    {"5 x>M 3 M+ CA RM", "8"},
    {"5 x>M 3 M+ 9", "9"},
    {"0 x>M 4 RM", "4"},
    {"pi", "3.14159265358979323846"},
    {"pi 2", "2"},
    {"pi x 2 =", "~6.2831853071795864769"},
    {"2 + pi =", "~5.1415926535897932385"},
    {"Rand #esc", "0"},
};

INSTANTIATE_TEST_SUITE_P(Calculator, KeysTest, testing::ValuesIn(CASES));

// The complemented logic keys against De Morgan's laws worked on the operands' bits,
// so the expected value never passes through the complement of the operator itself.
struct LogicCase {
    const char* key;
    int32_t a, b;
};

void PrintTo(const LogicCase& c, std::ostream* out) {
    *out << c.a << ' ' << c.key << ' ' << c.b;
}

int32_t by_identity(std::string_view key, int32_t a, int32_t b) {
    if (key == "NAND") return ~a | ~b;
    if (key == "NOR") return ~a & ~b;
    return (a & b) | (~a & ~b);  // XNOR: the bits where a and b agree
}

std::string keyed(int32_t n) {
    const std::string digits = std::to_string(n < 0 ? -int64_t{n} : int64_t{n});
    return n < 0 ? digits + " +/-" : digits;
}

class ComplementedLogicTest : public testing::TestWithParam<LogicCase> {};

TEST_P(ComplementedLogicTest, EqualsTheBitIdentity) {
    const LogicCase& c = GetParam();
    calc_test::fresh_calculator();
    press(keyed(c.a) + " " + c.key + " " + keyed(c.b) + " =");
    EXPECT_EQ(calc_test::display(), std::to_string(by_identity(c.key, c.a, c.b)));
    EXPECT_EQ(calc_test::errors_text(), "");
}

constexpr int32_t MAX = 2147483647;
constexpr int32_t MIN = -MAX - 1;
const LogicCase LOGIC_CASES[] = {
    {"NAND", 6, 3},    {"NAND", 12, 10},  {"NAND", 0, 0},  {"NAND", -1, -1},   {"NAND", MAX, 1},
    {"NAND", MIN, -1}, {"NAND", -6, 5},   {"NOR", 6, 3},   {"NOR", 12, 10},    {"NOR", 0, 0},
    {"NOR", -1, 0},    {"NOR", MAX, MIN}, {"NOR", -6, 5},  {"XNOR", 6, 3},     {"XNOR", 12, 10},
    {"XNOR", 0, -1},   {"XNOR", MIN, 0},  {"XNOR", -6, 5}, {"XNOR", MAX, MAX},
};

INSTANTIATE_TEST_SUITE_P(Calculator, ComplementedLogicTest, testing::ValuesIn(LOGIC_CASES));

}  // namespace
