#include "calc/fraction_keys.h"

#include <cmath>
#include <cstdio>
#include <string>
#include <utility>

#include "calc/display.h"
#include "calc/errors.h"
#include "calc/fractions.h"
#include "calc/numbers.h"
#include "calc/state.h"

namespace calc {

namespace {

void show_fraction_text(const std::string& text) {
    if (state.fraction_record.to_display)
        show_number(text);
    else
        std::puts(text.c_str());
}

// The whole square root of a magnitude, truncated.
int32_t whole_root(int32_t n) {
    return static_cast<int32_t>(std::sqrt(static_cast<long double>(std::llabs(n))));
}

// A negative fraction has no square root: the √ key's error, as for a negative entry.
bool square_root_operand() {
    FractionRecord& f = state.fraction_record;
    const long double value = static_cast<long double>(f.operand_num) / f.operand_den;
    if (!check_argument(value, SQRT_NAME)) return false;
    f.operand_num = whole_root(f.operand_num);
    f.operand_den = whole_root(f.operand_den);
    return true;
}

void square_operand() {
    FractionRecord& f = state.fraction_record;
    f.operand_num = wrap_multiply(f.operand_num, f.operand_num);
    f.operand_den = wrap_multiply(f.operand_den, f.operand_den);
}

void invert_operand_and_accumulator() {
    FractionRecord& f = state.fraction_record;
    std::swap(f.operand_num, f.operand_den);
    std::swap(f.acc_num, f.acc_den);
}

}  // namespace

void fraction_key() {
    if (state.fraction_entry_pending) return;
    convert_typed_digits();
    state.current().accumulator = entry_value();
    clear_entry();
    state.entry_finished = false;
    state.fraction_entry_pending = true;
    state.fraction_mode = true;
}

void decimal_key() {
    if (!state.fraction_mode) return;
    // A zero denominator has no decimal value: "inf" or "-nan" would be shown.
    if (!check_argument(state.fraction_record.acc_den, "/")) return;
    put_decimal_entry(value_to_text(fraction_value()));
}

bool fraction_function_key(Key key) {
    if (!state.fraction_mode) return false;
    switch (key) {
        case Key::square_root:
            if (!square_root_operand()) return true;
            break;
        case Key::square:
            square_operand();
            break;
        case Key::reciprocal:
            invert_operand_and_accumulator();
            break;
        default:
            return false;
    }
    show_operand_fraction();
    clear_entry();
    state.entry_finished = true;
    return true;
}

bool complete_fraction_entry() {
    if (!state.fraction_entry_pending) return true;
    state.fraction_entry_pending = false;
    const int32_t denominator = text_to_int32(state.entry_text);
    if (denominator == 0) return check_argument(0, "/");
    state.fraction_record.operand_num = value_to_int32(state.current().accumulator);
    state.fraction_record.operand_den = denominator;
    show_operand_fraction();
    return true;
}

void load_fraction_from_entry() {
    fraction_load_accumulator(value_to_int32(state.current().accumulator),
                              text_to_int32(state.entry_text));
}

void fraction_operation(Operator op) {
    switch (op) {
        case Operator::add:
            return fraction_add();
        case Operator::subtract:
            return fraction_subtract();
        case Operator::multiply:
            return fraction_multiply();
        case Operator::divide:
            return fraction_divide();
        default:
            return;
    }
}

void present_fraction_result(bool operation_carried_out, long double result) {
    state.entry_text = value_to_text(result);
    state.shown_text.clear();
    finish_entry();
    if (operation_carried_out) return show_result_fraction();
    show_operand_fraction();
    fraction_load_accumulator(state.fraction_record.operand_num, state.fraction_record.operand_den);
}

void open_fraction_parenthesis(Level& outer) {
    outer.fraction_num = state.fraction_record.acc_num;
    outer.fraction_den = state.fraction_record.acc_den;
}

void close_fraction_parenthesis(Level& outer, bool operation_carried_out) {
    FractionRecord& f = state.fraction_record;
    if (operation_carried_out) {
        f.operand_num = f.acc_num;
        f.operand_den = f.acc_den;
    }
    // Typed, the fraction would hold its numerator in the level and its
    // denominator in the entry; the first operator of a level reads it there.
    outer.accumulator = f.operand_num;
    state.entry_text = std::to_string(f.operand_den);
    state.shown_text.clear();
    finish_entry();
    if (state.pending_operator == Operator::none)
        fraction_load_accumulator(f.operand_num, f.operand_den);
    else
        fraction_load_accumulator(outer.fraction_num, outer.fraction_den);
    show_operand_fraction();
}

void show_operand_fraction() {
    show_fraction_text(operand_fraction_text());
}

void show_result_fraction() {
    show_fraction_text(result_fraction_text());
}

}  // namespace calc
