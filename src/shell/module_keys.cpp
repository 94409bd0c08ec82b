#include "shell/module_keys.h"

#include "calc/display.h"
#include "calc/screens/calculator.h"
#include "calc/screens/screen_keys.h"
#include "graph/screens/graph_module.h"
#include "physics/screens/physics_menu.h"
#include "services/program_state.h"
#include "ui/input.h"

namespace shell {

namespace {

void redraw_with_empty_entry() {
    calc::draw_calculator_screen();
    calc::type_into_display("", false);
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
    calc::install_screen_key(calc::Key::graphs, graph::graph_module);
    calc::install_screen_key(calc::Key::physics, physics_key);
}

}  // namespace shell
