#include "calc/entry.h"

#include "calc/bases.h"
#include "calc/display.h"
#include "calc/numbers.h"
#include "calc/state.h"

namespace calc {

namespace {

constexpr int RADIX[] = {2, 8, 10, 16};

void start_number_if_finished() {
    if (!state.entry_finished) return;
    clear_entry();
    state.entry_finished = false;
}

void type(char c) {
    start_number_if_finished();
    state.display_is_decimal = false;  // the entry now holds digits typed in the base
    type_into_display(std::string_view(&c, 1), false);
}

// In another base a typed pattern has no sign to toggle: the value changes sign
// and is shown as a finished result.
void negate_as_result() {
    convert_typed_digits();
    const long double negated = -entry_value();
    state.last_result = negated;
    present_result(negated);
}

void drop_sign_cell(std::string& text) {
    if (!text.empty() && (text[0] == '-' || text[0] == ' ')) text.erase(0, 1);
}

}  // namespace

int digit_value(char digit) {
    const int value = digit >= 'A' ? digit - 'A' + 10 : digit - '0';
    return value >= 0 && value < RADIX[state.number_base] ? value : -1;
}

void digit_key(char digit) {
    if (digit_value(digit) >= 0) type(digit);
}

void point_key() {
    start_number_if_finished();
    if (state.point_typed) return;
    type('.');
    state.point_typed = true;
}

void change_sign() {
    auto& s = state;
    if (s.number_base != DEC) return negate_as_result();
    if (s.entry_finished) s.shown_text = s.entry_text;  // a result changes sign as a whole
    const long double negated = -entry_value();
    s.last_result = negated;
    if (negated == 0) {
        type_into_display("", false);
        s.point_typed = false;
        set_sign_cell(1);
        return;
    }
    const bool was_negative = !s.entry_text.empty() && s.entry_text[0] == '-';
    drop_sign_cell(s.shown_text);
    if (was_negative) {
        s.entry_text.erase(0, 1);
    } else {
        s.entry_text.insert(0, 1, '-');
        s.shown_text.insert(0, 1, '-');
    }
    show_message(s.shown_text);
    set_sign_cell(negated < 0 ? 2 : 1);
}

void backspace_key() {
    type_into_display(std::string_view(&BACKSPACE_MARK, 1), false);
}

void base_key(int base) {
    auto& s = state;
    if (!s.entry_text.empty())
        s.entry_text = s.display_is_decimal ? from_decimal(s.entry_text, base)
                                            : convert_base(s.entry_text, s.number_base, base);
    s.shown_text = s.entry_text;
    show_message(s.entry_text.empty() ? "0" : s.entry_text);
    s.number_base = static_cast<int16_t>(base);
    s.display_is_decimal = false;
    show_status(1);
    s.point_typed = false;
}

}  // namespace calc
