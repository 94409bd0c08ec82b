// The PHYSICS key's menu: the elementary and the advanced periodic table.
#pragma once

#include <string>
#include <string_view>

namespace physics {

// What the menu needs of the calculator it opens over.
struct CalculatorScreen {
    // Draws the calculator again with an empty entry, the display showing "0".
    void (*redraw)();
    // Writes a message into the calculator's display.
    void (*show_message)(std::string_view text);
    // Where Periodic.Dbs lies (D:\DIR).
    std::string program_directory;
};

// Called and returning with the pointer hidden.
void physics_menu(const CalculatorScreen& calculator);
// The calculator and the menu over it, drawn again after a table; shows the pointer.
void redraw_physics_menu(const CalculatorScreen& calculator);

}  // namespace physics
