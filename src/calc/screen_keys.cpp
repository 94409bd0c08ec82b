#include "calc/screen_keys.h"

#include "calc/calculator.h"
#include "calc/constants_screen.h"
#include "calc/display.h"
#include "calc/formulae.h"
#include "calc/mode_menu.h"
#include "physics/screens/physics_menu.h"
#include "shell/shell_state.h"
#include "ui/input.h"

namespace calc {

namespace {

void redraw_with_empty_entry() {
    draw_calculator_screen();
    type_into_display("", false);
}

void physics_key() {
    ui::mouse.hide();
    physics::physics_menu({redraw_with_empty_entry, show_message, shell::program_directory});
    ui::mouse.show();
    type_into_display("", false);
}

}  // namespace

bool screen_key(int code) {
    switch (code) {
        case KEY_CONSTANTS:
            constants_key();
            return true;
        case KEY_MODE:
            mode_menu();
            return true;
        case KEY_PHYSICS:
            physics_key();
            return true;
        case KEY_FORMULAE:
            formulae_key();
            return true;
        default:
            return false;
    }
}

}  // namespace calc
