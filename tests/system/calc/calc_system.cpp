#include "calc/calc_system.h"

#include <gtest/gtest.h>

#include <utility>

#include "calc_screens/calculator_run.h"

namespace calc_system_test {

namespace {

// The display panel; numbers and messages are drawn in the small font inside it.
constexpr Button DISPLAY_PANEL{130, 60, 610, 120};
constexpr int DISPLAY_FONT = 2;

bool in_display(const calc_screens_test::DrawnText& drawn) {
    return drawn.font == DISPLAY_FONT && DISPLAY_PANEL.left <= drawn.x &&
           drawn.x <= DISPLAY_PANEL.right && DISPLAY_PANEL.top <= drawn.y &&
           drawn.y <= DISPLAY_PANEL.bottom;
}

harness::RunResult start(const std::string& program, const std::string& script,
                         harness::Options options) {
    options.args.insert(options.args.begin(), "/C");
    harness::RunResult run = harness::run_program(program, script, options);
    EXPECT_EQ(run.exit_code, 0) << script << run.err;
    return run;
}

}  // namespace

std::string move_to(const Button& b) {
    return "move " + std::to_string((b.left + b.right) / 2) + " " +
           std::to_string((b.top + b.bottom) / 2) + "\n";
}

std::string press(const Button& b) {
    return move_to(b) + "down left\n";
}

std::string click(const Button& b) {
    return move_to(b) + "down left\nup left\n";
}

std::string clicks(std::initializer_list<Button> buttons) {
    std::string script;
    for (const Button& b : buttons) script += click(b);
    return script;
}

harness::RunResult run_calculator(const std::string& script, harness::Options options,
                                  const std::string& program) {
    return start(program, script + "key Alt+X\n", std::move(options));
}

harness::RunResult run_calculator_until_left(const std::string& script) {
    return start("quillet", script, {});
}

std::vector<std::string> display_texts(const harness::RunResult& run) {
    std::vector<std::string> texts;
    for (const auto& drawn : calc_screens_test::drawn_texts(run))
        if (in_display(drawn)) texts.push_back(drawn.text);
    return texts;
}

std::string last_display_text(const harness::RunResult& run) {
    const auto texts = display_texts(run);
    return texts.empty() ? "" : texts.back();
}

}  // namespace calc_system_test
