// Runs the calculator ("/C") headless and reads what it drew from the trace.
#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "harness.h"

namespace calc_screens_test {

struct DrawnText {
    int x = 0, y = 0, font = 0, size = 0, direction = 0, colour = 0;
    std::string text;  // UTF-8
};

// Moves the pointer where it rests for snapshots that are compared.
inline const std::string REST = "move 600 20\n";

// The script runs on the calculator screen; Alt+X then leaves it.
harness::RunResult run_calculator(const std::string& script, harness::Options options = {});
// The same on a machine without a mouse driver.
harness::RunResult run_calculator_without_mouse(const std::string& script);
// The same from a copy of the program in a folder of its own, which holds
// constants_file as its Constant.Dbs unless that is empty.
harness::RunResult run_calculator_copy(const std::string& script,
                                       const std::string& constants_file);
// The same from a copy of the program in a folder that holds these files (name and
// bytes) and no others; prepare may put more there.
harness::RunResult run_calculator_with_files(
    const std::string& script, const std::vector<std::pair<std::string, std::string>>& files,
    const std::function<void(const std::filesystem::path&)>& prepare = {});

std::vector<DrawnText> drawn_texts(const harness::RunResult& run);
// The texts drawn at (x, y), in order.
std::vector<std::string> texts_at(const harness::RunResult& run, int x, int y);
// What the calculator's display showed, in order.
std::vector<std::string> display_texts(const harness::RunResult& run);
bool drew(const harness::RunResult& run, const std::string& text);

}  // namespace calc_screens_test
