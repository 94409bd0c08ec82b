#include "calc/fractions.h"

#include <gtest/gtest.h>

#include <climits>
#include <string>

#include "calc/state.h"

namespace calc {
namespace {

struct ReduceCase {
    int32_t n, d;
    int32_t want_n, want_d;
};

class ReduceTest : public testing::TestWithParam<ReduceCase> {};

TEST_P(ReduceTest, FollowsTheSignedDivisor) {
    const ReduceCase c = GetParam();
    int32_t n = c.n, d = c.d;
    reduce(n, d);
    EXPECT_EQ(n, c.want_n) << c.n << "/" << c.d;
    EXPECT_EQ(d, c.want_d) << c.n << "/" << c.d;
}

INSTANTIATE_TEST_SUITE_P(
    Signs, ReduceTest,
    testing::Values(ReduceCase{6, 8, 3, 4}, ReduceCase{-1, 2, 1, -2}, ReduceCase{-3, 4, -3, 4},
                    ReduceCase{3, -4, -3, 4}, ReduceCase{-4, 6, -2, 3}, ReduceCase{16, 16, 1, 1},
                    ReduceCase{-6, -6, 1, 1}, ReduceCase{0, 5, 0, 5}, ReduceCase{5, 0, 5, 0},
                    ReduceCase{0, 0, 0, 0}, ReduceCase{-2, -4, 1, 2},
                    // INT_MIN / -1 has no 32-bit form: the quotient wraps, no trap.
                    ReduceCase{INT_MIN, -1, INT_MIN, 1}, ReduceCase{-1, INT_MIN, 1, INT_MIN},
                    ReduceCase{INT_MIN, INT_MIN, 1, 1}, ReduceCase{INT_MIN, 2, INT_MIN / 2, 1}));

struct FormatCase {
    int32_t n, d;
    const char* want;
};

class FormatTest : public testing::TestWithParam<FormatCase> {};

TEST_P(FormatTest, ReducedThenWritten) {
    const FormatCase c = GetParam();
    int32_t n = c.n, d = c.d;
    reduce(n, d);
    EXPECT_EQ(format_fraction(n, d), c.want) << c.n << "/" << c.d;
}

INSTANTIATE_TEST_SUITE_P(
    Forms, FormatTest,
    testing::Values(FormatCase{3, 4, "3/4"}, FormatCase{6, 8, "3/4"}, FormatCase{7, 2, "3 1/2"},
                    FormatCase{6, 3, "2"}, FormatCase{4, 4, "1"}, FormatCase{0, 5, "0/5"},
                    FormatCase{-1, 2, "1/-2"}, FormatCase{-3, 4, "-3/4"}, FormatCase{4, 3, "1 1/3"},
                    FormatCase{5, 1, "5"}, FormatCase{9, 16, "9/16"}, FormatCase{-7, -2, "3 1/2"},
                    FormatCase{-2, -7, "2/7"},
                    // A zero denominator is written as it stands instead of counting forever.
                    FormatCase{1, 0, "1/0"}, FormatCase{0, 0, "0/0"}, FormatCase{-3, 0, "-3/0"},
                    FormatCase{INT_MAX, 1, "2147483647"},
                    FormatCase{INT_MAX, 2, "1073741823 1/2"}));

class FractionArithmeticTest : public testing::Test {
  protected:
    void SetUp() override { state = CalcState{}; }
    static void operand(int32_t n, int32_t d) {
        state.fraction_record.operand_num = n;
        state.fraction_record.operand_den = d;
    }
    static std::string result() { return result_fraction_text(); }
};

TEST_F(FractionArithmeticTest, FourOperationsCrossMultiply) {
    struct Case {
        void (*op)();
        int32_t an, ad, bn, bd;
        const char* want;
    };
    const Case cases[] = {
        {fraction_add, 1, 2, 1, 3, "5/6"},      {fraction_add, 3, 4, 1, 4, "1"},
        {fraction_multiply, 1, 2, 2, 3, "1/3"}, {fraction_divide, 1, 2, 1, 4, "2"},
        {fraction_subtract, 1, 2, 1, 3, "1/6"}, {fraction_subtract, 1, 3, 1, 2, "1/-6"},
        {fraction_divide, 1, 2, 0, 5, "5/0"},   {fraction_add, -1, 2, 1, 2, "0/4"},
    };
    for (const Case& c : cases) {
        fraction_load_accumulator(c.an, c.ad);
        operand(c.bn, c.bd);
        c.op();
        EXPECT_EQ(result(), c.want) << c.an << "/" << c.ad << " op " << c.bn << "/" << c.bd;
    }
}

TEST_F(FractionArithmeticTest, ArithmeticNeverReducesOnlyShowingDoes) {
    fraction_load_accumulator(1, 2);
    operand(1, 2);
    fraction_add();
    EXPECT_EQ(state.fraction_record.acc_num, 4);
    EXPECT_EQ(state.fraction_record.acc_den, 4);
    EXPECT_EQ(result(), "1");
    EXPECT_EQ(state.fraction_record.acc_num, 1);  // the shown reduction stays
    EXPECT_EQ(state.fraction_record.acc_den, 1);
}

TEST_F(FractionArithmeticTest, OperandIsShownReducedButKeptAsEntered) {
    operand(6, 8);
    fraction_load_accumulator(5, 7);
    EXPECT_EQ(operand_fraction_text(), "3/4");
    EXPECT_EQ(state.fraction_record.text, "3/4");
    EXPECT_EQ(state.fraction_record.operand_num, 6);
    EXPECT_EQ(state.fraction_record.operand_den, 8);
    EXPECT_EQ(state.fraction_record.acc_num, 5);
    EXPECT_EQ(state.fraction_record.acc_den, 7);
}

TEST_F(FractionArithmeticTest, EvaluatesLeftToRight) {
    // 1/2 + 1/3 x 3/1 = (1/2 + 1/3) x 3 = 5/2
    fraction_load_accumulator(1, 2);
    operand(1, 3);
    fraction_add();
    operand(3, 1);
    fraction_multiply();
    EXPECT_EQ(result(), "2 1/2");
    EXPECT_DOUBLE_EQ(static_cast<double>(fraction_value()), 2.5);
}

TEST_F(FractionArithmeticTest, ProductsKeepTheirLow32Bits) {
    EXPECT_EQ(wrap_multiply(65536, 32768), INT_MIN);
    EXPECT_EQ(wrap_multiply(65536, 65536), 0);
    EXPECT_EQ(wrap_multiply(INT_MIN, -1), INT_MIN);
    EXPECT_EQ(wrap_add(INT_MAX, 1), INT_MIN);
    EXPECT_EQ(wrap_subtract(INT_MIN, 1), INT_MAX);
    // 65536/1 x 32768/-1: the numerator wraps to INT_MIN over -1, which reduces
    // through INT_MIN / -1.
    fraction_load_accumulator(65536, 1);
    operand(32768, -1);
    fraction_multiply();
    EXPECT_EQ(result(), "-2147483648/1");
}

TEST_F(FractionArithmeticTest, ClearEndsFractionModeAndKeepsTheOperand) {
    state.fraction_mode = state.fraction_entry_pending = true;
    operand(2, 3);
    fraction_load_accumulator(4, 5);
    clear_fractions();
    EXPECT_FALSE(state.fraction_mode);
    EXPECT_FALSE(state.fraction_entry_pending);
    EXPECT_EQ(state.fraction_record.acc_num, 0);
    EXPECT_EQ(state.fraction_record.acc_den, 0);
    EXPECT_EQ(state.fraction_record.operand_num, 2);
    EXPECT_EQ(state.fraction_record.operand_den, 3);
}

}  // namespace
}  // namespace calc
