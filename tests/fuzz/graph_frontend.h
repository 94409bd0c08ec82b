// The graph module's screen played by the fuzz input: every field, key wait and
// message box takes its answer from the next input byte, as a user would type it.
// The front end is plain functions, so one run's script is the current one.
// Once the input is used up every question is cancelled, so the module must leave;
// one that keeps asking is a hang.
#pragma once

#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "fuzz_check.h"
#include "graph/frontend.h"
#include "graph/settings.h"
#include "graph/state.h"
#include "graph/trig_equation.h"

namespace fuzz {

// Typed values: the ones the dialogs' rules turn on, and any other a field can hold.
inline constexpr int32_t TYPED_NUMBERS[] = {0, 1,  2,  3,  4,  5,  6,  7,  8,
                                            9, 10, 11, 12, 13, 20, 21, 100};
inline constexpr long double TYPED_REALS[] = {0,     1,     -1,    0.5L, 2,  -2,     3,     10,
                                              90,    180,   -90,   360,  45, 1e-10L, 1e10L, 0.01L,
                                              -0.5L, 1e19L, 7.25L, -16,  16, 12,     -12,   30};

class InputBytes {
  public:
    InputBytes(const uint8_t* data, std::size_t size) : data_(data), size_(size) {}
    bool used_up() const { return at_ >= size_; }
    std::optional<uint8_t> next() {
        if (used_up()) return std::nullopt;
        return data_[at_++];
    }
    // A real as the field gives one: from the table, or from eight bytes, at most
    // 20 characters typed (so finite and below 1e20 in size).
    std::optional<long double> real() {
        const std::optional<uint8_t> pick = next();
        if (!pick) return std::nullopt;
        if (*pick < 0xF0) return TYPED_REALS[*pick % std::size(TYPED_REALS)];
        if (*pick == 0xFF) return std::nullopt;  // Esc
        double value = 0;
        for (std::size_t k = 0; k < sizeof value; ++k)
            reinterpret_cast<uint8_t*>(&value)[k] = next().value_or(0);
        if (!std::isfinite(value)) value = 0;
        return std::fmod(value, 1e19);
    }

  private:
    const uint8_t* data_;
    std::size_t size_;
    std::size_t at_ = 0;
};

// The answers of one run, which the front end's plain functions take in turn.
class Script {
  public:
    // The front end that answers from this run's input.
    static graph::Frontend start(const uint8_t* data, std::size_t size) {
        script() = Script(data, size);
        return frontend();
    }
    static InputBytes& input() { return script().input_; }

  private:
    // The questions asked after the input ended: a module that keeps asking hangs.
    static constexpr int QUESTIONS_AFTER_THE_END = 10000;

    Script(const uint8_t* data, std::size_t size) : input_(data, size) {}
    static Script& script() {
        static Script current(nullptr, 0);
        return current;
    }

    static void counted() {
        Script& s = script();
        if (s.input_.used_up())
            check(++s.asked_after_end_ <= QUESTIONS_AFTER_THE_END, "does not leave");
    }
    static std::optional<uint8_t> answer() {
        counted();
        return input().next();
    }
    // A box's line is one line.
    static void check_text(std::string_view text) {
        check(text.find('\n') == std::string_view::npos, "a text holds a line feed");
    }

    static int32_t number() {
        const std::optional<uint8_t> pick = answer();
        if (!pick || *pick == 0xFF) return -1;
        if (*pick == 0xFE) return std::numeric_limits<int32_t>::max();  // saturated
        return TYPED_NUMBERS[*pick % std::size(TYPED_NUMBERS)];
    }
    static int yes_no() {
        const std::optional<uint8_t> pick = answer();
        if (!pick || *pick == 0xFF) return -1;
        return *pick % 2;
    }
    static std::optional<std::string> equation() {
        graph::EquationField field;
        for (;;) {
            const std::optional<uint8_t> key = answer();
            if (!key) return std::nullopt;
            const auto outcome = field.key(*key);
            check(field.text().size() <= graph::TRIG_EQUATION_LENGTH, "equation field overfull");
            if (outcome == graph::EquationField::Outcome::cancelled) return std::nullopt;
            if (outcome == graph::EquationField::Outcome::done) return field.text();
        }
    }
    static bool dismissed_unless_answered() { return answer().value_or(0xFF) != 0xFF; }
    static bool info(const std::vector<std::string>& lines) {
        check(lines.size() <= std::size_t(graph::INFO_BOX_LINES), "info box overfull");
        for (const std::string& line : lines) check_text(line);
        return dismissed_unless_answered();
    }

    static graph::Frontend frontend() {
        graph::Frontend ui{};
        ui.open_box = [](const graph::Box&) { return answer().value_or(0) != 0xFE; };
        ui.write_line = [](const graph::Box&, int, std::string_view text, int) {
            check_text(text);
        };
        ui.close_box = [] {};
        ui.wait_for_key = [] { return answer().value_or(0) % 32 != 31; };
        ui.read_number = [](int, int) { return number(); };
        ui.read_yes_no = [](int, int) { return yes_no(); };
        ui.read_real = [](int, int) {
            counted();
            return input().real();
        };
        ui.read_equation = [](int, int) { return equation(); };
        ui.message = [](std::string_view text) {
            check_text(text);
            return dismissed_unless_answered();
        };
        ui.info_box = info;
        ui.busy_open = check_text;
        ui.busy_close = [] {};
        ui.set_pointer = [](graph::Pointer) {};
        ui.display = [](const graph::GraphState&, const graph::Settings&, const graph::World&) {
            return dismissed_unless_answered();
        };
        ui.print_graph = [](const graph::GraphState&, const graph::Settings&, const graph::World&) {
        };
        ui.cancelled = [] { return false; };
        ui.pause = [] {};
        return ui;
    }

    InputBytes input_;
    int asked_after_end_ = 0;
};

// The settings as the dialogs may leave them.
inline void check_settings(const graph::Settings& s) {
    for (const int16_t factor : {s.x_factor, s.y_factor})
        check(factor >= graph::FACTOR_MIN && factor <= graph::FACTOR_MAX, "factor out of range");
    for (const int16_t option :
         {s.grid_lines, s.show_cursor, s.show_fixed_cursor, s.show_names, s.show_resolution})
        check(option == 0 || option == 1, "display option neither yes nor no");
    bool known = false;
    for (const graph::Resolution& r : graph::RESOLUTIONS)
        known = known ||
                (r.level == s.level && r.x_samples == s.x_samples && r.y_samples == s.y_samples);
    check(known, "resolution not one of the table");
}

}  // namespace fuzz
