// The graph module's screen played by the fuzz input: every field, key wait and
// message box takes its answer from the next input byte, as a user would type it.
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
#include "graph/trig_equation.h"

namespace fuzz {

// Typed values: the ones the dialogs' rules turn on, and any other a field can hold.
inline constexpr int32_t TYPED_NUMBERS[] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 20, 21, 100};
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

class ScriptedFrontend : public graph::Frontend {
  public:
    ScriptedFrontend(const uint8_t* data, std::size_t size) : input_(data, size) {}
    InputBytes& input() { return input_; }

    bool cancelled() override { return false; }
    void pause() override {}

    bool open_box(const graph::Box&) override { return answer().value_or(0) != 0xFE; }
    void write_line(const graph::Box&, int, std::string_view text, int) override {
        check_text(text);
    }
    void close_box() override {}
    bool wait_for_key() override { return answer().value_or(0) % 32 != 31; }
    int32_t read_number(int, int) override {
        const std::optional<uint8_t> pick = answer();
        if (!pick || *pick == 0xFF) return -1;
        if (*pick == 0xFE) return std::numeric_limits<int32_t>::max();  // saturated
        return TYPED_NUMBERS[*pick % std::size(TYPED_NUMBERS)];
    }
    int read_yes_no(int, int) override {
        const std::optional<uint8_t> pick = answer();
        if (!pick || *pick == 0xFF) return -1;
        return *pick % 2;
    }
    std::optional<long double> read_real(int, int) override {
        counted();
        return input_.real();
    }
    std::optional<std::string> read_equation(int, int) override {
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
    bool message(std::string_view text) override {
        check_text(text);
        return answer().value_or(0xFF) != 0xFF;
    }
    bool info_box(const std::vector<std::string>& lines) override {
        check(lines.size() <= std::size_t(graph::INFO_BOX_LINES), "info box overfull");
        for (const std::string& line : lines) check_text(line);
        return answer().value_or(0xFF) != 0xFF;
    }
    void busy_open(std::string_view text) override { check_text(text); }
    void busy_close() override {}
    void set_pointer(graph::Pointer) override {}
    bool display(const graph::GraphState&) override { return answer().value_or(0xFF) != 0xFF; }
    void print_graph(const graph::GraphState&) override {}

  private:
    // The questions asked after the input ended: a module that keeps asking hangs.
    static constexpr int QUESTIONS_AFTER_THE_END = 10000;

    void counted() {
        if (input_.used_up())
            check(++asked_after_end_ <= QUESTIONS_AFTER_THE_END, "does not leave");
    }
    std::optional<uint8_t> answer() {
        counted();
        return input_.next();
    }
    // A box's line is one line.
    static void check_text(std::string_view text) {
        check(text.find('\n') == std::string_view::npos, "a text holds a line feed");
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
