#include "calc/screens/formulae.h"

#include <array>

#include "calc/display.h"
#include "platform/machine/key_words.h"
#include "ui/choice_box.h"
#include "ui/colours.h"
#include "ui/input.h"
#include "ui/messages.h"
#include "ui/pointer_shapes.h"
#include "ui/screen_input.h"
#include "ui/widgets.h"

namespace calc {

namespace {

constexpr std::array<ui::ChoiceLine, 5> BOX_LINES = {{
    {150, ui::GREEN, "            FORMULAE"},
    {165, ui::MAGENTA, "Choose From The Following :"},
    {180, ui::LIGHT_RED, "1) Enter a Formula"},
    {195, ui::LIGHT_RED, "2) Solve the just entered Formula"},
    {225, ui::MAGENTA, "Enter Your Choice By Number :"},
}};

enum class Choice { leave, formula };

Choice wait_for_choice() {
    for (;;) {
        switch (ui::poll_screen_input()) {
            case ui::ScreenInput::right_press:
                ui::wait_for_release(1);
                return Choice::leave;
            case ui::ScreenInput::key: {
                const uint16_t word = ui::read_key();
                if (word == pc::KEY_ESC) return Choice::leave;
                if (pc::character_of(word) == '1' || pc::character_of(word) == '2')
                    return Choice::formula;
                break;
            }
            case ui::ScreenInput::left_press:  // clicks are not read
            case ui::ScreenInput::none:
                break;
        }
    }
}

}  // namespace

void formulae_key() {
    ui::mouse.hide();
    formulae_menu();
    ui::mouse.show();
    type_into_display("", false);
}

void formulae_menu() {
    for (;;) {
        ui::mouse.hide();
        const auto saved = ui::save_under_choice_box();
        if (!saved) {
            show_message(ui::NOT_ENOUGH_MEMORY);
            ui::get_key();
            return;
        }
        ui::draw_choice_box(BOX_LINES);
        ui::mouse.set_shape(ui::POINTER_ARROW);
        ui::mouse.show();
        if (wait_for_choice() == Choice::leave) {
            ui::mouse.set_shape(ui::POINTER_BROAD_ARROW);
            ui::mouse.hide();
            saved->restore();
            return;
        }
        ui::mouse.hide();
        saved->restore();
        ui::mouse.show();
        ui::message_box(ui::NOT_AVAILABLE);
    }
}

}  // namespace calc
