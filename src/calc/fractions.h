// Common fractions of 32-bit integers: the fraction record, its exact
// arithmetic by cross-multiplication, the reduction and the text formats.
// Arithmetic is 32-bit two's complement: products keep their low 32 bits.
#pragma once

#include <cstdint>
#include <string>

namespace calc {

struct FractionRecord {
    int32_t operand_num = 0;  // the fraction entered last
    int32_t operand_den = 0;
    int32_t acc_num = 0;  // the running result
    int32_t acc_den = 0;
    std::string text;  // the fraction last formatted
    // Formatted fractions go to the calculator display; otherwise to standard output.
    bool to_display = false;
};

// Wrapping 32-bit arithmetic (defined for every operand).
int32_t wrap_add(int32_t a, int32_t b);
int32_t wrap_subtract(int32_t a, int32_t b);
int32_t wrap_multiply(int32_t a, int32_t b);

// accumulator <- accumulator (op) operand, never reduced.
void fraction_add();
void fraction_subtract();
void fraction_multiply();
void fraction_divide();
void fraction_load_accumulator(int32_t numerator, int32_t denominator);
long double fraction_value();  // acc_num / acc_den

// Reduces n/d by the signed divisor Euclid's truncating remainders end with, so the
// signs may move: -1/2 becomes 1/-2, 3/-4 becomes -3/4.
void reduce(int32_t& n, int32_t& d);
// The text of a reduced fraction: "3/4", "3 1/2", "2", "1", or "n/d" when either
// is negative or the denominator is 0.
std::string format_fraction(int32_t n, int32_t d);

void fraction_reduce();  // the accumulator, in place
// The operand, reduced and formatted; the operand itself stays as entered.
std::string operand_fraction_text();
// Reduces the accumulator (the reduction stays) and formats it.
std::string result_fraction_text();

// The all-clear: fraction mode ends and the accumulator becomes 0/0; the operand stays.
void clear_fractions();

}  // namespace calc
