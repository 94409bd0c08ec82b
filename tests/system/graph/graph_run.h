// Scripts and readings for the graph module run from the calculator headless.
#pragma once

#include <string>
#include <vector>

#include "calc_screens/calculator_run.h"

namespace graph_test {

// A value typed into a field and confirmed.
inline std::string enter(const std::string& value) {
    return "text " + value + "\nkey Enter\n";
}

// GRAPHS, the family's number, then its coefficients (the degree first for 6).
inline std::string choose(int family, const std::vector<std::string>& values) {
    std::string script = "key g\n" + enter(std::to_string(family));
    for (const std::string& value : values) script += enter(value);
    return script;
}

// Resolution choice, X factor, Y factor.
inline std::string set_up(int resolution, int x_factor, int y_factor) {
    return enter(std::to_string(resolution)) + enter(std::to_string(x_factor)) +
           enter(std::to_string(y_factor));
}

inline std::string item(int number) {
    return enter(std::to_string(number));
}

// The lines the info boxes showed below their headers, in order.
inline std::vector<std::string> info_lines(const harness::RunResult& run) {
    std::vector<std::string> lines;
    for (const calc_screens_test::DrawnText& drawn : calc_screens_test::drawn_texts(run))
        if (drawn.x == 28 && drawn.font == 2) lines.push_back(drawn.text);
    return lines;
}

// What the message boxes said, in order.
inline std::vector<std::string> messages(const harness::RunResult& run) {
    return calc_screens_test::texts_at(run, 30, 230);
}

}  // namespace graph_test
