#include "calc/dispatch.h"

#include "calc/display.h"
#include "calc/entry.h"
#include "calc/evaluate.h"
#include "calc/fraction_keys.h"
#include "calc/functions.h"
#include "calc/memory.h"
#include "calc/state.h"

namespace calc {

namespace {

constexpr char KEY_DIGITS[] = "DEFABC7894561230";  // codes 2-17

void single_result_key(int code) {
    convert_typed_digits();
    const auto result = single_result(code);
    if (!result) return;
    state.last_result = *result;
    present_result(*result);
}

void factorial_key() {
    convert_typed_digits();
    state.last_result = factorial_of_text(state.entry_text);
    present_result(state.last_result);
}

Tight tight_of_key(int code) {
    switch (code) {
        case 53:
            return Tight::root;
        case 57:
            return Tight::power;
        case 63:
            return Tight::npr;
        case 68:
            return Tight::ncr;
        default:
            return Tight::exp;
    }
}

}  // namespace

char digit_of_key(int code) {
    return code >= 2 && code <= 17 ? KEY_DIGITS[code - 2] : 0;
}

void dispatch_key(int code) {
    if (const char digit = digit_of_key(code)) return digit_key(digit);
    if (fraction_function_key(code)) return;
    if (is_single_result_key(code)) return single_result_key(code);
    if (const int op = operator_for_key(code)) return operator_key(op);
    switch (code) {
        case KEY_CA:
            return clear_all();
        case 18:
            return change_sign();
        case 19:
            return point_key();
        case 24:
            return store_key();
        case 25:
            return recall_key();
        case 26:
            return memory_store();
        case 27:
            return memory_recall();
        case 28:
            return memory_add();
        case KEY_EQUALS:
            return equals_key();
        case 53:
        case 57:
        case 63:
        case 65:
        case 68:
            return tight_key(tight_of_key(code));
        case 54:
            return factorial_key();
        case 55:
            return exchange_key();
        case 59:
            state.hyp_pending = true;
            return;
        case 64:
            return pi_key();
        case 69:
            return drg_key(false);
        case 70:
            return drg_key(true);
        case 71:
            return to_polar();
        case 72:
            return to_rectangular();
        case 73:
            return open_parenthesis();
        case 74:
            return close_parenthesis();
        case KEY_BACKSPACE:
            return backspace_key();
        case 86:
        case 87:
        case 88:
        case 89:
            return base_key(code - 86);
        case 91:
            return register_key(false);
        case 92:
            return register_key(true);
        case KEY_FRACTION:
            return fraction_key();
        case KEY_DECIMAL:
            return decimal_key();
        default:
            return;  // "Off", screens of their own, "[x]" and the blank keys
    }
}

}  // namespace calc
