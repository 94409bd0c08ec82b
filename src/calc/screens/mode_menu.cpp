#include "calc/screens/mode_menu.h"

#include "calc/display.h"
#include "calc/screens/selector_keypad.h"
#include "calc/state.h"
#include "ui/input.h"
#include "ui/pointer_shapes.h"
#include "ui/saved_area.h"
#include "ui/widgets.h"

namespace calc {

void mode_menu() {
    const auto saved =
        ui::SavedArea::save(SELECTOR_LEFT, SELECTOR_TOP, SELECTOR_RIGHT, SELECTOR_BOTTOM);
    if (!saved) {
        show_message(NOT_ENOUGH_MEMORY);
        ui::get_key();
        return;
    }
    state.selector.menu_context = MENU_MODE;
    start_selector_keypad();
    for (;;) {
        const int index = read_selector_key();
        if (index == SELECTOR_RIGHT_BUTTON || index == SELECTOR_OFF) break;
        selector_key_action(index);
    }
    ui::mouse.set_shape(ui::POINTER_BROAD_ARROW);
    ui::mouse.hide();
    saved->restore();
    // The keypad under the menu is worked with the mouse again.
    ui::mouse.show();
}

}  // namespace calc
