// Conversions, the maths-library rule and the base rewrites.
#include <gtest/gtest.h>
#include <mpfr.h>

#include <cfloat>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <string>

#include "calc/bases.h"
#include "calc/maths.h"
#include "calc/numbers.h"
#include "calc/state.h"

namespace {

using namespace calc;

constexpr long double TWO_63 = 9223372036854775808.0L;
constexpr long double INF = std::numeric_limits<long double>::infinity();
constexpr long double NOT_A_NUMBER = std::numeric_limits<long double>::quiet_NaN();

TEST(CalcConstantsTest, DegreesPerRadianIsTheRounded80BitQuotient) {
    uint64_t significand;
    uint16_t sign_exponent;
    std::memcpy(&significand, &DEG_PER_RAD, 8);
    std::memcpy(&sign_exponent, reinterpret_cast<const char*>(&DEG_PER_RAD) + 8, 2);
    EXPECT_EQ(significand, 0xE52EE0D31E0FC047u);
    EXPECT_EQ(sign_exponent, 16383 + 5);
    EXPECT_EQ(PI_DOUBLE, static_cast<long double>(3.141592653589793));
    EXPECT_EQ(value_to_text(WHOLE_TOLERANCE), value_to_text(static_cast<long double>(1e-16)));
    EXPECT_EQ(grads_to_degrees(0), 0);
    EXPECT_EQ(degrees_to_grads(0), 0);
}

TEST(CalcNumbersTest, ValueToInt32KeepsTheLowBitsOfTheWholeNumber) {
    const struct {
        long double value;
        int32_t expected;
    } cases[] = {
        {0, 0},
        {12.7L, 12},
        {-12.7L, -12},
        {-1, -1},
        {2147483648.0L, INT32_MIN},
        {4294967301.0L, 5},
        {-4294967301.0L, -5},
        {TWO_63 + 6, 6},
        {-TWO_63 - 6, -6},
        {1e30L, 0},
        {1e4000L, 0},
        {INF, 0},
        {-INF, 0},
        {NOT_A_NUMBER, 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(value_to_int32(c.value), c.expected) << value_to_text(c.value);
}

TEST(CalcNumbersTest, TextReaders) {
    EXPECT_EQ(text_to_int32("12.7"), 12);
    EXPECT_EQ(text_to_int32("  -5x"), -5);
    EXPECT_EQ(text_to_int32(""), 0);
    EXPECT_EQ(text_to_int32("+7"), 7);
    // A result in exponent form counts by its value, not its leading digit.
    EXPECT_EQ(text_to_int32("1e5"), 100000);
    EXPECT_EQ(text_to_int32("6.67e-11"), 0);
    EXPECT_EQ(text_to_int32("1e+17"), INT32_MAX);
    EXPECT_EQ(text_to_int32("-2.5e+3"), -2500);
    EXPECT_EQ(text_to_int32("99999999999"), INT32_MAX);
    EXPECT_EQ(text_to_int32("-99999999999"), INT32_MIN);
    EXPECT_EQ(text_to_value(""), 0);
    EXPECT_EQ(text_to_value("abc"), 0);
    EXPECT_EQ(text_to_value(" -1.5e3"), -1500);
    EXPECT_EQ(text_to_value("1e"), 1);
    EXPECT_EQ(text_to_value(".5"), 0.5);
    EXPECT_EQ(text_to_value("1.5.3"), 1.5);
    EXPECT_EQ(text_to_value("0x10"), 0);  // no hexadecimal reals
    EXPECT_EQ(text_to_value("inf"), INF);
    EXPECT_TRUE(std::isnan(text_to_value("-nan")));
    EXPECT_EQ(value_to_text(1e30L), "1e+30");
    EXPECT_EQ(value_to_text(0.1), "0.10000000000000001");
    EXPECT_EQ(value_to_text(0.1L), "0.1");
    EXPECT_EQ(value_to_text(-0.0L), "-0");
}

TEST(CalcMathsTest, LibraryErrorsGiveZero) {
    EXPECT_EQ(lib_log(-1), 0);
    EXPECT_EQ(lib_log10(-1), 0);
    EXPECT_EQ(lib_log(0), 0);
    EXPECT_EQ(lib_pow(-8, 1.0L / 3), 0);
    EXPECT_EQ(lib_pow(0, 0), 0);
    EXPECT_EQ(lib_pow(0, -1), 0);
    EXPECT_EQ(lib_pow(10, 5000), 0);
    EXPECT_EQ(lib_sinh(20000), 0);
    EXPECT_EQ(lib_cosh(-20000), 0);
    EXPECT_EQ(lib_hypot(1e4932L, 1e4932L), 0);
    EXPECT_EQ(lib_sin(TWO_63), 0);
    EXPECT_EQ(lib_cos(-TWO_63), 0);
    EXPECT_EQ(lib_tan(4 * TWO_63), 0);
    EXPECT_EQ(lib_sin(INF), 0);
    EXPECT_EQ(lib_asin(2), 0);
    EXPECT_EQ(lib_acos(-2), 0);
    // Not errors.
    EXPECT_EQ(lib_pow(10, -5000), 0);  // underflow
    EXPECT_EQ(lib_pow(2, 10), 1024);
    EXPECT_EQ(lib_pow(-2, 3), -8);
    EXPECT_EQ(lib_pow(0, 2), 0);
    EXPECT_EQ(lib_tanh(90), 1);
    EXPECT_NE(lib_sin(TWO_63 / 2), 0);
    EXPECT_EQ(lib_hypot(3, 4), 5);
}

TEST(CalcMathsTest, ExponentialKeyWorksInDoublePrecision) {
    EXPECT_EQ(exp_double(709.7822265625L), DBL_MAX);
    EXPECT_EQ(exp_double(INF), DBL_MAX);
    EXPECT_LT(exp_double(709.78222656249L), DBL_MAX);
    EXPECT_EQ(exp_double(-708.39599609375L), 0);
    EXPECT_EQ(exp_double(-INF), 0);
    EXPECT_GT(exp_double(-708.39L), 0);
    EXPECT_EQ(exp_double(1), static_cast<long double>(std::exp(1.0)));
    EXPECT_EQ(exp_double(1.00000000000000000001L), static_cast<long double>(std::exp(1.0)));
    EXPECT_TRUE(std::isnan(exp_double(NOT_A_NUMBER)));
}

TEST(CalcBasesTest, Conversions) {
    const std::string ones(32, '1');
    EXPECT_EQ(decimal_to_binary("-1"), ones);
    EXPECT_EQ(binary_to_decimal(ones), "-1");
    EXPECT_EQ(decimal_to_octal("-1"), "37777777777");
    EXPECT_EQ(octal_to_decimal("37777777777"), "-1");
    EXPECT_EQ(decimal_to_octal("8"), "10");
    EXPECT_EQ(decimal_to_hex("255"), "FF");
    EXPECT_EQ(decimal_to_hex("-1"), "FFFFFFFF");
    EXPECT_EQ(decimal_to_binary("0"), "0");
    EXPECT_EQ(decimal_to_binary("12.75"), "1100");
    EXPECT_EQ(hex_to_decimal("FFFFFFFF"), "2147483647");
    EXPECT_EQ(hex_to_decimal("-0x1A"), "-26");
    EXPECT_EQ(hex_to_decimal("  ff"), "255");
    EXPECT_EQ(hex_to_decimal("-FFFFFFFFF"), "-2147483648");
    EXPECT_EQ(hex_to_decimal("0x"), "0");
    EXPECT_EQ(binary_to_decimal("102"), "6");  // every character counts by its code
    // The sum is a double: beyond 53 places the low bits are lost.
    EXPECT_EQ(binary_to_decimal(std::string(40, '1')), "-1");
    EXPECT_EQ(binary_to_decimal(std::string(99, '1')), "0");
    EXPECT_EQ(convert_base("FF", HEX, BIN), "11111111");
    EXPECT_EQ(convert_base("777", OCT, HEX), "1FF");
    EXPECT_EQ(convert_base("12", DEC, DEC), "12");
}

// Distance in units of the last place of the 80-bit format.
double ulps(long double ours, const mpfr_t reference) {
    const long double exact = mpfr_get_ld(reference, MPFR_RNDN);
    int exponent;
    std::frexp(exact, &exponent);
    return static_cast<double>(std::fabs(ours - exact) / std::ldexp(1.0L, exponent - 64));
}

TEST(CalcMathsTest, AgreesWithMpfrWithinTwoUlps) {
    using Mpfr1 = int (*)(mpfr_ptr, mpfr_srcptr, mpfr_rnd_t);
    const struct {
        const char* name;
        long double (*ours)(long double);
        Mpfr1 reference;
    } functions[] = {
        {"sin", lib_sin, mpfr_sin},       {"cos", lib_cos, mpfr_cos},
        {"tan", lib_tan, mpfr_tan},       {"log", lib_log, mpfr_log},
        {"log10", lib_log10, mpfr_log10}, {"atan", lib_atan, mpfr_atan},
        {"sinh", lib_sinh, mpfr_sinh},    {"tanh", lib_tanh, mpfr_tanh},
    };
    const long double arguments[] = {0.5L, 1, 1.5707963267948966L, 3, 10.25L, 1e-5L, 123.456L};
    mpfr_t x, y;
    mpfr_inits2(64, x, y, static_cast<mpfr_ptr>(nullptr));
    for (const auto& f : functions) {
        for (long double a : arguments) {
            mpfr_set_ld(x, a, MPFR_RNDN);
            f.reference(y, x, MPFR_RNDN);
            EXPECT_LE(ulps(f.ours(a), y), 2.0) << f.name << "(" << value_to_text(a) << ")";
        }
    }
    for (long double e : {0.5L, 2.0L, 3.7L, -1.25L}) {
        mpfr_set_ld(x, 7.5L, MPFR_RNDN);
        mpfr_set_ld(y, e, MPFR_RNDN);
        mpfr_pow(y, x, y, MPFR_RNDN);
        EXPECT_LE(ulps(lib_pow(7.5L, e), y), 2.0) << "pow(7.5, " << value_to_text(e) << ")";
    }
    mpfr_clears(x, y, static_cast<mpfr_ptr>(nullptr));
}

}  // namespace
