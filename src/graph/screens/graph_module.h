// The GRAPHS key: the selector keypad with the list of equation families, from
// which the families run.
#pragma once

#include <functional>
#include <string_view>

#include "ui/choice_box.h"

namespace graph {

// What the module needs of the calculator it opens over, handed in by the shell.
struct CalculatorScreen {
    // Draws the calculator again with an empty entry, the display showing "0".
    void (*redraw)();
    // Writes a message into the calculator's display.
    void (*show_message)(std::string_view text);
    // The selector keypad over the calculator with list behind its MENU button,
    // until Off or the right button; chosen gets every confirmed number.
    void (*selector_keypad)(const ui::ChoiceList& list, const std::function<void(int)>& chosen);
    // The keypad again over the redrawn calculator, its entry empty.
    void (*redraw_selector)();
    // 640, 800, 1024 or 1280 for the extended graph screen ("/S:0" ... "/S:3"),
    // 0 for the calculator's own.
    int extended_width;
};

// Returns with the calculator under the keypad restored.
void graph_module(const CalculatorScreen& calculator);

}  // namespace graph
