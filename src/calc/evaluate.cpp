#include "calc/evaluate.h"

#include "calc/display.h"
#include "calc/errors.h"
#include "calc/fraction_keys.h"
#include "calc/fractions.h"
#include "calc/functions.h"
#include "calc/logic.h"
#include "calc/numbers.h"

namespace calc {

namespace {

bool is_multiplicative(Operator op) {
    return op == Operator::multiply || op == Operator::divide;
}

// Applies the pending operator with the entry as its right operand.
std::optional<long double> apply_to_entry(Operator op, long double a) {
    return apply_operator(op, a, entry_value(), text_to_int32(state.entry_text));
}

// An additive or logic operator ends the x / ÷ chain: the deferred operation
// takes the chain's value as its right operand, read as if it had been typed.
long double fold_deferral(Level& level, long double chain) {
    if (!level.deferred.active) return chain;
    level.deferred.active = false;
    const auto folded = apply_operator(level.deferred.op, level.deferred.operand, chain,
                                       text_to_int32(value_to_text(chain)));
    return folded.value_or(chain);  // the deferred operation never divides
}

// The value of the current level with the entry as its last operand.
std::optional<long double> level_value() {
    if (state.level_start) return entry_value();
    Level& level = state.current();
    const auto value = apply_to_entry(state.pending_operator, level.accumulator);
    if (!value) return std::nullopt;
    return is_multiplicative(state.pending_operator) ? fold_deferral(level, *value) : *value;
}

void show_accumulator() {
    state.display_is_decimal = true;
    show_number(value_to_text(state.current().accumulator));
}

// "(" keeps the tight operation waiting at this level for the parenthesis's value.
void hold_tight_operation(Level& level) {
    if (state.tight_pending == Tight::none) return;
    level.held = state.tight_pending;
    level.held_operand = level.accumulator;
    if (!state.level_start) level.accumulator = text_to_value(state.saved_operand_text);
    state.tight_pending = Tight::none;
}

}  // namespace

std::optional<long double> apply_operator(Operator op, long double a, long double b,
                                          int32_t b_integer) {
    if (state.fraction_mode && op >= Operator::add && op <= Operator::divide) {
        fraction_operation(op);
        return a;
    }
    switch (op) {
        case Operator::add:
            return a + b;
        case Operator::subtract:
            return a - b;
        case Operator::multiply:
            return a * b;
        case Operator::divide:
            if (!check_argument(b, "/")) return std::nullopt;
            return a / b;
        default:
            if (is_logic_operator(op)) return logic_operation(op, value_to_int32(a), b_integer);
            return a;
    }
}

bool resolve_tight() {
    auto& s = state;
    if (!complete_fraction_entry()) return false;
    if (s.tight_pending == Tight::none) return true;
    const Tight operation = s.tight_pending;
    s.tight_pending = Tight::none;
    Level& level = s.current();
    const auto result = complete_tight(operation, level.accumulator, s.entry_text);
    if (!result) return false;
    s.entry_text = value_to_text(*result);
    s.display_is_decimal = true;
    level.accumulator = text_to_value(s.level_start ? s.entry_text : s.saved_operand_text);
    return true;
}

void operator_key(Operator op) {
    auto& s = state;
    s.point_typed = false;
    convert_typed_digits();
    if (!resolve_tight()) return;
    Level& level = s.current();
    const Operator pending = s.pending_operator;
    if (pending == Operator::none) {
        if (state.fraction_mode) load_fraction_from_entry();
        level.accumulator = entry_value();
    } else if (!state.fraction_mode && !is_multiplicative(pending) && is_multiplicative(op)) {
        level.deferred = {level.accumulator, pending, true};
        level.accumulator = entry_value();
    } else {
        const auto value = apply_to_entry(pending, level.accumulator);
        if (!value) return;
        const bool chain_ends = is_multiplicative(pending) && !is_multiplicative(op);
        level.accumulator = chain_ends ? fold_deferral(level, *value) : *value;
    }
    s.level_start = false;
    clear_entry();
    s.pending_operator = op;
    if (state.fraction_mode) return show_operand_fraction();
    show_accumulator();
}

void equals_key() {
    convert_typed_digits();
    show_level(0);
    if (!resolve_tight()) return;
    const bool operation_carried_out = !state.level_start;
    const auto result = level_value();
    if (!result) return;
    // Open parentheses and what waits outside them are abandoned.
    auto& s = state;
    s.level = 0;
    s.levels.fill(Level{});
    s.pending_operator = Operator::none;
    s.level_start = true;
    if (state.fraction_mode) return present_fraction_result(operation_carried_out, *result);
    present_result(*result);
}

void open_parenthesis() {
    auto& s = state;
    if (s.level == MAX_LEVEL) {
        frontend().beep(1000, 10);
        return;
    }
    Level& level = s.current();
    hold_tight_operation(level);
    show_level(s.level + 1);
    show_number("0");
    s.point_typed = false;
    level.opening_operator = s.pending_operator;
    if (s.fraction_mode) open_fraction_parenthesis(level);
    clear_entry();
    s.levels[++s.level] = Level{};
    s.pending_operator = Operator::none;
    s.level_start = true;
}

void close_parenthesis() {
    auto& s = state;
    if (s.level == 0) return;
    show_level(s.level - 1);
    s.point_typed = false;
    convert_typed_digits();
    if (!resolve_tight()) return;
    const bool operation_carried_out = !s.level_start;
    auto value = level_value();
    if (!value) return;
    // Back outside, the parenthesis's value is the entry, as if it had been typed.
    Level& outer = s.levels[--s.level];
    s.pending_operator = outer.opening_operator;
    s.level_start = s.pending_operator == Operator::none;
    outer.opening_operator = Operator::none;
    if (outer.held != Tight::none) {
        const Tight held = outer.held;
        outer.held = Tight::none;
        value = complete_tight(held, outer.held_operand, value_to_text(*value));
        if (!value) return;
    }
    if (s.fraction_mode) return close_fraction_parenthesis(outer, operation_carried_out);
    present_result(*value);
}

void exchange_key() {
    convert_typed_digits();
    Level& level = state.current();
    const long double old_accumulator = level.accumulator;
    level.accumulator = entry_value();
    put_decimal_entry(value_to_text(old_accumulator));
}

void tight_key(Tight operation) {
    auto& s = state;
    if (s.tight_pending == operation) return;
    convert_typed_digits();
    if (!resolve_tight()) return;
    Level& level = s.current();
    s.saved_operand_text = value_to_text(level.accumulator);
    level.accumulator = entry_value();
    clear_entry();
    s.entry_finished = false;
    s.point_typed = false;
    s.tight_pending = operation;
    if (operation == Tight::exp) show_message("Enter the mantissa (eg. 3 for x10^3)");
}

void clear_all() {
    show_level(0);
    show_number("0");
    reset_calculation();
}

}  // namespace calc
