// Random balanced key sequences of small whole numbers against an independent
// evaluator: tight operations first, then x ÷, then + - and the logic operators,
// each class left to right.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <limits>
#include <optional>
#include <random>
#include <string>

#include "unit/calc/calc_harness.h"

namespace {

using Wide = __int128;

constexpr int64_t MAGNITUDE_LIMIT = 1'000'000'000'000'000;  // exact as "%0.17Lg" text

int32_t saturated(int64_t v) {
    return static_cast<int32_t>(std::clamp<int64_t>(v, std::numeric_limits<int32_t>::min(),
                                                    std::numeric_limits<int32_t>::max()));
}

int64_t logic(const std::string& op, int64_t accumulator, int64_t entry) {
    const auto a = static_cast<int32_t>(accumulator);  // the low 32 bits
    const int32_t b = saturated(entry);
    const unsigned count = static_cast<uint32_t>(b) & 0xFFu;
    if (op == "AND") return a & b;
    if (op == "OR") return a | b;
    if (op == "XOR") return a ^ b;
    if (op == "XNOR") return ~a ^ b;
    if (op == "NAND") return ~a | ~b;
    if (op == "NOR") return ~a & ~b;
    if (op == "SHL")
        return count >= 32 ? 0 : static_cast<int32_t>(static_cast<uint32_t>(a) << count);
    return a >> std::min(count, 31u);  // SHR
}

class Generator {
  public:
    explicit Generator(unsigned seed) : random_(seed) {}

    // Appends the keys of an expression to keys; its value, or nothing when a
    // value left the exact range.
    std::optional<int64_t> expression(std::string& keys, int depth) {
        static const char* const ADDITIVE[] = {"+",   "-",    "+",    "-",   "AND", "OR",
                                               "XOR", "XNOR", "NAND", "NOR", "SHL", "SHR"};
        auto value = term(keys, depth);
        for (int n = pick(0, 3); n > 0 && value; --n) {
            const std::string op = ADDITIVE[pick(0, 11)];
            keys += op + " ";
            const auto right = term(keys, depth);
            if (!right) return std::nullopt;
            if (op == "+")
                value = checked(Wide{*value} + *right);
            else if (op == "-")
                value = checked(Wide{*value} - *right);
            else
                value = logic(op, *value, *right);
        }
        return value;
    }

  private:
    std::optional<int64_t> term(std::string& keys, int depth) {
        auto value = factor(keys, depth);
        for (int n = pick(0, 2); n > 0 && value; --n) {
            const std::size_t op_at = keys.size();
            keys += "x ";
            const auto right = factor(keys, depth);
            if (!right) return std::nullopt;
            if (*right != 0 && *value % *right == 0 && pick(0, 1) == 0) {
                keys[op_at] = '/';
                value = *value / *right;
            } else {
                value = checked(Wide{*value} * *right);
            }
        }
        return value;
    }

    std::optional<int64_t> factor(std::string& keys, int depth) {
        const auto base = primary(keys, depth);
        if (!base || pick(0, 3) != 0) return base;
        keys += "x^n ";
        const auto exponent =
            pick(0, 2) == 0 && depth > 0 ? primary(keys, depth - 1) : number(keys, 0, 3);
        if (!exponent || *exponent < 0 || *exponent > 4) return std::nullopt;
        if (*base == 0) return 0;  // 0 to the power 0 is a library error: 0
        std::optional<int64_t> power = 1;
        for (int64_t i = 0; i < *exponent && power; ++i) power = checked(Wide{*power} * *base);
        return power;
    }

    std::optional<int64_t> primary(std::string& keys, int depth) {
        if (depth == 0 || pick(0, 2) != 0) return number(keys, 0, 40);
        keys += "( ";
        const auto value = expression(keys, depth - 1);
        keys += ") ";
        return value;
    }

    int64_t number(std::string& keys, int low, int high) {
        const int n = pick(low, high);
        keys += std::to_string(n) + " ";
        return n;
    }

    static std::optional<int64_t> checked(Wide v) {
        if (v > MAGNITUDE_LIMIT || v < -MAGNITUDE_LIMIT) return std::nullopt;
        return static_cast<int64_t>(v);
    }

    int pick(int low, int high) { return std::uniform_int_distribution(low, high)(random_); }

    std::mt19937 random_;
};

TEST(CalcPrecedenceProperty, RandomSequencesShowTheExactResult) {
    Generator generator(20261222);
    int checked = 0;
    for (int attempt = 0; attempt < 8000; ++attempt) {
        std::string keys;
        const auto expected = generator.expression(keys, 3);
        if (!expected) continue;
        keys += "=";
        calc_test::fresh_calculator();
        calc_test::press(keys);
        // 0 times or over a negative number is the IEEE negative zero.
        const std::string shown = calc_test::display() == "-0" ? "0" : calc_test::display();
        ASSERT_EQ(shown, std::to_string(*expected)) << keys;
        ASSERT_EQ(calc_test::errors_text(), "") << keys;
        ++checked;
    }
    EXPECT_GT(checked, 2000);
}

}  // namespace
