#include "calc/display.h"

#include "calc/bases.h"
#include "calc/numbers.h"
#include "calc/state.h"

namespace calc {

namespace {

void draw_nothing(std::string_view) {}
void draw_no_level(int) {}
void draw_no_status(int) {}
int ten_pixels_a_character(std::string_view text) {
    return static_cast<int>(text.size()) * 10;
}
void silent(int, int) {}
void no_wait() {}
int32_t escape(int, int) {
    return -1;
}

constexpr Frontend HEADLESS{draw_nothing, draw_no_level, draw_no_status, ten_pixels_a_character,
                            silent,       no_wait,       escape};

void draw(std::string_view text) {
    state.display = std::string(text);
    frontend().draw_display(text);
}

bool is_start_of_number(const std::string& shown) {
    return shown.empty() || shown == "0" || shown == " " || shown == "-";
}

bool has_sign_cell(const std::string& shown) {
    return !shown.empty() && (shown[0] == ' ' || shown[0] == '-');
}

void append_typed(char c) {
    auto& s = state;
    // One place stays free for a sign.
    const bool full =
        s.shown_text.size() + 1 >= TEXT_LIMIT || s.entry_text.size() + 1 >= TEXT_LIMIT;
    if (full || frontend().display_width(s.shown_text) > ENTRY_WIDTH_LIMIT) {
        draw(s.shown_text);
        frontend().beep(1000, 10);
        return;
    }
    if (is_start_of_number(s.shown_text)) {
        s.shown_text.clear();
        s.entry_text.clear();
    }
    s.shown_text.push_back(c);
    s.entry_text.push_back(c);
    draw(s.shown_text);
}

void back_space() {
    auto& s = state;
    if (!s.shown_text.empty() && s.shown_text.back() == '.') s.point_typed = false;
    const std::size_t digits = s.shown_text.size() - (has_sign_cell(s.shown_text) ? 1 : 0);
    // A finished result is wiped whole; so is the last typed character.
    if (s.entry_finished || digits <= 1 || s.entry_text.empty()) {
        s.shown_text = "0";
        s.entry_text = "0";
    } else {
        s.shown_text.pop_back();
        s.entry_text.pop_back();
    }
    draw(s.shown_text);
}

Frontend in_use = HEADLESS;

}  // namespace

void use_frontend(const Frontend& screen) {
    in_use = screen;
}

void use_headless_frontend() {
    in_use = HEADLESS;
}

const Frontend& frontend() {
    return in_use;
}

void clear_entry() {
    state.entry_text.clear();
    state.shown_text.clear();
}

void type_into_display(std::string_view text, bool whole) {
    if (whole) {
        state.entry_text = std::string(text);
        show_number(text);
        return;
    }
    if (text.empty()) {
        clear_entry();
        draw("0");
        return;
    }
    if (text[0] == BACKSPACE_MARK)
        back_space();
    else
        append_typed(text[0]);
}

void show_number(std::string_view text) {
    if (state.display_is_decimal)
        draw(from_decimal(text, state.number_base));
    else
        draw(text);
}

void show_message(std::string_view text) {
    draw(text);
}

void set_sign_cell(int kind) {
    auto& shown = state.shown_text;
    if (!has_sign_cell(shown)) shown.insert(shown.begin(), ' ');
    if (kind == 1) shown[0] = ' ';
    if (kind == 2) shown[0] = '-';
}

void show_status(int which) {
    frontend().draw_status(which);
}
void show_level(int level) {
    frontend().draw_level(level);
}

void convert_typed_digits() {
    auto& s = state;
    if (s.display_is_decimal || s.number_base == DEC || s.entry_text.empty()) return;
    s.entry_text = to_decimal(s.entry_text, s.number_base);
    s.display_is_decimal = true;
}

long double entry_value() {
    return text_to_value(state.entry_text);
}

void finish_entry() {
    state.point_typed = false;
    state.entry_finished = true;
}

void put_decimal_entry(const std::string& text) {
    state.display_is_decimal = true;
    state.shown_text.clear();
    type_into_display(text, true);
    finish_entry();
}

void present_result(long double value) {
    put_decimal_entry(value_to_text(value));
}

}  // namespace calc
