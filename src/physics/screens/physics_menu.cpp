#include "physics/screens/physics_menu.h"

#include <array>

#include "physics/screens/element_views.h"
#include "physics/screens/periodic_browser.h"
#include "platform/machine/key_words.h"
#include "ui/choice_box.h"
#include "ui/colours.h"
#include "ui/input.h"
#include "ui/messages.h"
#include "ui/pointer_shapes.h"
#include "ui/screen_input.h"
#include "ui/widgets.h"

namespace physics {

namespace {

constexpr std::array<ui::ChoiceLine, 6> BOX_LINES = {{
    {150, ui::GREEN, "            PHYSICS"},
    {165, ui::MAGENTA, "Choose From The Following :"},
    {180, ui::LIGHT_RED, "1) Displaying Elementary Periodic Table"},
    {195, ui::LIGHT_RED, "2) Displaying Advanced Periodic Table"},
    {210, ui::LIGHT_RED, "3) Solving Formulae"},
    {225, ui::MAGENTA, "Enter Your Choice By Number :"},
}};

// The next key, or 0 for a right-button press; left clicks are waited out unread.
uint16_t next_choice() {
    for (;;) {
        switch (ui::poll_screen_input()) {
            case ui::ScreenInput::right_press:
                ui::wait_for_release(1);
                return 0;
            case ui::ScreenInput::key:
                return ui::read_key();
            case ui::ScreenInput::left_press:
            case ui::ScreenInput::none:
                break;
        }
    }
}

void run_choices(const CalculatorScreen& calculator) {
    for (;;) {
        ui::mouse.set_shape(ui::POINTER_ARROW);
        ui::mouse.show();
        const uint16_t word = next_choice();
        if (word == 0 || word == pc::KEY_ESC) return;
        const char choice = char(word & 0xFF);
        if (choice == '1' || choice == '2') {
            browse_periodic_table(choice == '1' ? ELEMENTARY_VIEW : ADVANCED_VIEW,
                                  calculator.program_directory);
            redraw_physics_menu(calculator);
        } else if (choice == '3') {
            ui::message_box(ui::NOT_AVAILABLE);
        }
    }
}

}  // namespace

void physics_menu(const CalculatorScreen& calculator) {
    const auto saved = ui::save_under_choice_box();
    if (!saved) {
        calculator.show_message(ui::NOT_ENOUGH_MEMORY);
        ui::get_key();
        return;
    }
    ui::draw_choice_box(BOX_LINES);
    run_choices(calculator);
    ui::mouse.set_shape(ui::POINTER_BROAD_ARROW);
    ui::mouse.hide();
    saved->restore();
}

void redraw_physics_menu(const CalculatorScreen& calculator) {
    calculator.redraw();
    ui::draw_choice_box(BOX_LINES);
    ui::mouse.show();
}

}  // namespace physics
