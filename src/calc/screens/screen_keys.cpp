#include "calc/screens/screen_keys.h"

#include <array>

#include "calc/display.h"
#include "calc/screens/calculator.h"
#include "calc/screens/constants_screen.h"
#include "calc/screens/formulae.h"
#include "calc/screens/mode_menu.h"
#include "physics/screens/physics_menu.h"
#include "services/program_state.h"
#include "ui/input.h"

namespace calc {

namespace {

void redraw_with_empty_entry() {
    draw_calculator_screen();
    type_into_display("", false);
}

void physics_key() {
    ui::mouse.hide();
    physics::physics_menu({redraw_with_empty_entry, show_message, services::program_directory});
    ui::mouse.show();
    type_into_display("", false);
}

struct ScreenKey {
    Key key;
    void (*open)();
};

constexpr std::array<ScreenKey, 4> SCREEN_KEYS{{
    {Key::constants, constants_key},
    {Key::mode, mode_menu},
    {Key::physics, physics_key},
    {Key::formulae, formulae_key},
}};

}  // namespace

bool screen_key(Key key) {
    for (const ScreenKey& screen : SCREEN_KEYS) {
        if (screen.key != key) continue;
        screen.open();
        return true;
    }
    return false;
}

}  // namespace calc
