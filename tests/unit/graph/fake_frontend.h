// A graph frontend that answers the fields from a script and records what was
// shown, for running dialogs and families without a screen.
#pragma once

#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "graph/frontend.h"

namespace graph::test {

struct Input {
    enum Kind { value, esc, right_button } kind = value;
    long double number = 0;
    std::string text = {};  // what the equation field returns
};

inline Input n(long double v) {
    return {Input::value, v};
}
inline Input equation(std::string text) {
    return {Input::value, 0, std::move(text)};
}
inline const Input ESC = {Input::esc, 0};
inline const Input RIGHT = {Input::right_button, 0};

struct Written {
    int left, line;
    std::string text;
    int colour;
};

// Handed to the engine as a Frontend, whose functions answer from the fake that
// was handed last.
class FakeFrontend {
  public:
    std::deque<Input> inputs;
    bool no_memory = false;
    int boxes_before_no_memory = -1;  // from then on no box finds memory
    bool dismiss_with_esc = false;
    long long cancel_after = -1;  // the break check answers Cancel from this call on

    std::vector<Written> written;
    std::vector<std::pair<int, int>> fields;  // x, y of each field read
    std::vector<std::string> messages;
    std::vector<std::vector<std::string>> infos;
    int boxes_opened = 0, busy_opened = 0, busy_open_now = 0;
    std::vector<GraphState> displayed;
    int printed = 0;
    long long checks = 0;

    void add(std::initializer_list<Input> more) { inputs.insert(inputs.end(), more); }
    // Lines written on box lines at or below line, for the box at left.
    std::vector<std::string> lines_of(int left) const {
        std::vector<std::string> texts;
        for (const Written& w : written)
            if (w.left == left) texts.push_back(w.text);
        return texts;
    }

    bool open_box(const Box&) {
        if (boxes_before_no_memory == 0) no_memory = true;
        if (boxes_before_no_memory > 0) --boxes_before_no_memory;
        if (no_memory) return false;
        ++boxes_opened;
        return true;
    }
    void write_line(const Box& box, int line, std::string_view text, int colour) {
        written.push_back({box.left, line, std::string(text), colour});
    }
    void close_box() {}
    bool wait_for_key() {
        if (!inputs.empty() && inputs.front().kind == Input::right_button) {
            inputs.pop_front();
            return false;
        }
        return true;
    }
    int32_t read_number(int x, int y) {
        const std::optional<long double> v = next(x, y);
        return v ? int32_t(*v) : -1;
    }
    int read_yes_no(int x, int y) {
        const std::optional<long double> v = next(x, y);
        return v ? int(*v) : -1;
    }
    std::optional<long double> read_real(int x, int y) { return next(x, y); }
    std::optional<std::string> read_equation(int x, int y) {
        fields.push_back({x, y});
        if (inputs.empty() || inputs.front().kind != Input::value) {
            if (!inputs.empty()) inputs.pop_front();
            return std::nullopt;
        }
        std::string text = inputs.front().text;
        inputs.pop_front();
        return text;
    }

    bool message(std::string_view text) {
        messages.emplace_back(text);
        return !dismiss_with_esc;
    }
    bool info_box(const std::vector<std::string>& lines) {
        infos.push_back(lines);
        return !dismiss_with_esc;
    }
    void busy_open(std::string_view) {
        ++busy_opened;
        ++busy_open_now;
    }
    void busy_close() { --busy_open_now; }
    void set_pointer(Pointer) {}
    bool display(const GraphState& state, const Settings&, const World&) {
        displayed.push_back(state);
        return true;
    }
    void print_graph(const GraphState&, const Settings&, const World&) { ++printed; }
    bool cancelled() { return cancel_after >= 0 && checks++ >= cancel_after; }

    operator const Frontend&();

  private:
    static inline FakeFrontend* active = nullptr;

    // The scripted answer; Esc when the script is used up, so every loop ends.
    std::optional<long double> next(int x, int y) {
        fields.push_back({x, y});
        if (inputs.empty()) return std::nullopt;
        const Input input = inputs.front();
        inputs.pop_front();
        if (input.kind != Input::value) return std::nullopt;
        return input.number;
    }
};

inline FakeFrontend::operator const Frontend&() {
    active = this;
    static constexpr Frontend CONTRACT = {
        [](const Box& box) { return active->open_box(box); },
        [](const Box& box, int line, std::string_view text, int colour) {
            active->write_line(box, line, text, colour);
        },
        [] { active->close_box(); },
        [] { return active->wait_for_key(); },
        [](int x, int y) { return active->read_number(x, y); },
        [](int x, int y) { return active->read_yes_no(x, y); },
        [](int x, int y) { return active->read_real(x, y); },
        [](int x, int y) { return active->read_equation(x, y); },
        [](std::string_view text) { return active->message(text); },
        [](const std::vector<std::string>& lines) { return active->info_box(lines); },
        [](std::string_view text) { active->busy_open(text); },
        [] { active->busy_close(); },
        [](Pointer pointer) { active->set_pointer(pointer); },
        [](const GraphState& state, const Settings& s, const World& w) {
            return active->display(state, s, w);
        },
        [](const GraphState& state, const Settings& s, const World& w) {
            active->print_graph(state, s, w);
        },
        [] { return active->cancelled(); },
        [] { pause_briefly(); },
    };
    return CONTRACT;
}

}  // namespace graph::test
