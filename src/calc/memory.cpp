#include "calc/memory.h"

#include <algorithm>
#include <string>

#include "calc/display.h"
#include "calc/numbers.h"
#include "calc/state.h"

namespace calc {

namespace {

constexpr int32_t ESCAPED = -1;

// A register number from the prompt: below 0 is 0, above 99 is 99.
Register* ask_register(const std::string& message, int field_x) {
    show_message(message);
    const int32_t n = frontend().prompt_integer(field_x, 84);
    if (n == ESCAPED) {
        show_number("0");
        return nullptr;
    }
    return &state.memories[std::clamp(n, 0, 99)];
}

bool holds_a_number(const std::string& text) {
    return !text.empty() && text != "0";
}

void keep(Register& memory, const std::string& text) {
    memory.in_use = holds_a_number(text);
    memory.text = memory.in_use ? text : "0";
}

void recall(const Register& memory) {
    if (memory.in_use) {
        state.entry_text = memory.text;
        state.shown_text.clear();
        state.display_is_decimal = true;
    }
}

void show_entry() {
    show_number(state.entry_text.empty() ? "0" : state.entry_text);
}

}  // namespace

void store_key() {
    Register* memory =
        ask_register("Store In Memory Number ? [1..99] :" + std::string(23, ' '), 415);
    if (!memory) return;
    convert_typed_digits();
    show_entry();
    keep(*memory, state.entry_text);
    finish_entry();
}

void recall_key() {
    Register* memory =
        ask_register("Recall From Memory Number ? [1..99] :" + std::string(19, ' '), 450);
    if (!memory) return;
    recall(*memory);
    show_entry();
    finish_entry();
}

void memory_store() {
    convert_typed_digits();
    keep(state.memory_m, state.entry_text);
    finish_entry();
}

void memory_recall() {
    if (state.memory_m.in_use) {
        recall(state.memory_m);
        show_entry();
    }
    finish_entry();
}

void memory_add() {
    convert_typed_digits();
    const long double sum = entry_value() + text_to_value(state.memory_m.text);
    state.memory_m.text = value_to_text(sum);
    state.memory_m.in_use = true;
    state.last_result = sum;
    finish_entry();
}

void pi_key() {
    put_decimal_entry(PI_TEXT);
}

}  // namespace calc
