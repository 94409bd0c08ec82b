#include "calc/fractions.h"

#include <cstdio>

#include "calc/state.h"

namespace calc {

namespace {

// The low 32 bits of a wider result, as a two's-complement number.
int32_t low_32_bits(int64_t value) {
    return static_cast<int32_t>(static_cast<uint32_t>(static_cast<uint64_t>(value)));
}

}  // namespace

int32_t wrap_add(int32_t a, int32_t b) {
    return low_32_bits(int64_t{a} + b);
}
int32_t wrap_subtract(int32_t a, int32_t b) {
    return low_32_bits(int64_t{a} - b);
}
int32_t wrap_multiply(int32_t a, int32_t b) {
    return low_32_bits(int64_t{a} * b);
}

void fraction_add() {
    FractionRecord& f = state.fraction_record;
    f.acc_num =
        wrap_add(wrap_multiply(f.acc_num, f.operand_den), wrap_multiply(f.operand_num, f.acc_den));
    f.acc_den = wrap_multiply(f.acc_den, f.operand_den);
}

void fraction_subtract() {
    FractionRecord& f = state.fraction_record;
    f.acc_num = wrap_subtract(wrap_multiply(f.acc_num, f.operand_den),
                              wrap_multiply(f.operand_num, f.acc_den));
    f.acc_den = wrap_multiply(f.acc_den, f.operand_den);
}

void fraction_multiply() {
    FractionRecord& f = state.fraction_record;
    f.acc_num = wrap_multiply(f.acc_num, f.operand_num);
    f.acc_den = wrap_multiply(f.acc_den, f.operand_den);
}

void fraction_divide() {
    FractionRecord& f = state.fraction_record;
    f.acc_num = wrap_multiply(f.acc_num, f.operand_den);
    f.acc_den = wrap_multiply(f.acc_den, f.operand_num);
}

void fraction_load_accumulator(int32_t numerator, int32_t denominator) {
    state.fraction_record.acc_num = numerator;
    state.fraction_record.acc_den = denominator;
}

long double fraction_value() {
    return static_cast<long double>(state.fraction_record.acc_num) / state.fraction_record.acc_den;
}

// Remainders and quotients are taken in 64 bits: INT_MIN rem -1 and INT_MIN / -1
// have no 32-bit form. The quotient then keeps its low 32 bits like every product.
void reduce(int32_t& n, int32_t& d) {
    int64_t a = n > d ? n : d;
    int64_t b = n > d ? d : n;
    if (a == 0 || b == 0) return;
    for (int64_t r = a % b; r != 0; r = a % b) {
        a = b;
        b = r;
    }
    n = low_32_bits(n / b);
    d = low_32_bits(d / b);
}

std::string format_fraction(int32_t n, int32_t d) {
    char text[72];  // three longs and two separators
    if (n < 0 || d <= 0 || n < d) {
        std::snprintf(text, sizeof text, "%ld/%ld", long{n}, long{d});
    } else if (n == d) {
        return "1";
    } else {
        const long whole = (long{n} - 1) / d;
        const long rest = n - whole * d;
        if (rest == d)
            std::snprintf(text, sizeof text, "%ld", whole + 1);
        else
            std::snprintf(text, sizeof text, "%ld %ld/%ld", whole, rest, long{d});
    }
    return text;
}

void fraction_reduce() {
    reduce(state.fraction_record.acc_num, state.fraction_record.acc_den);
}

std::string operand_fraction_text() {
    int32_t n = state.fraction_record.operand_num;
    int32_t d = state.fraction_record.operand_den;
    reduce(n, d);
    return state.fraction_record.text = format_fraction(n, d);
}

std::string result_fraction_text() {
    fraction_reduce();
    return state.fraction_record.text =
               format_fraction(state.fraction_record.acc_num, state.fraction_record.acc_den);
}

void clear_fractions() {
    state.fraction_mode = false;
    state.fraction_entry_pending = false;
    fraction_load_accumulator(0, 0);
}

}  // namespace calc
