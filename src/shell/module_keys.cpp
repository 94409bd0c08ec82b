#include "shell/module_keys.h"

#include "calc/display.h"
#include "calc/screens/calculator.h"
#include "calc/screens/screen_keys.h"
#include "calc/screens/selector_keypad.h"
#include "graph/screens/graph_module.h"
#include "physics/screens/physics_menu.h"
#include "services/program_state.h"
#include "ui/input.h"

namespace shell {

namespace {

int extended_graph_width = 0;

void redraw_with_empty_entry() {
    calc::draw_calculator_screen();
    calc::type_into_display("", false);
}

void graphs_key() {
    graph::graph_module({redraw_with_empty_entry, calc::show_message, calc::run_selector_keypad,
                         calc::redraw_selector_keypad, extended_graph_width});
}

void physics_key() {
    ui::mouse.hide();
    physics::physics_menu(
        {redraw_with_empty_entry, calc::show_message, services::program_directory});
    ui::mouse.show();
    calc::type_into_display("", false);
}

}  // namespace

void install_module_keys() {
    calc::install_screen_key(calc::Key::graphs, graphs_key);
    calc::install_screen_key(calc::Key::physics, physics_key);
}

void set_extended_graph_width(int width) {
    extended_graph_width = width;
}

}  // namespace shell
