#include "calc/screens/formulae.h"

#include <array>
#include <string_view>

#include "calc/display.h"
#include "calc/screens/mode_menu.h"
#include "calc/screens/screen_input.h"
#include "platform/gfx/graphics.h"
#include "platform/machine/key_words.h"
#include "ui/colours.h"
#include "ui/input.h"
#include "ui/pointer_shapes.h"
#include "ui/saved_area.h"
#include "ui/widgets.h"

namespace calc {

namespace {

constexpr int BOX_LEFT = 160, BOX_TOP = 140, BOX_RIGHT = 480, BOX_BOTTOM = 300;
constexpr int TEXT_X = 170;
constexpr std::string_view NOT_AVAILABLE = "This Function Is Currently NOT Available !";

struct BoxLine {
    int y;
    ui::Colour colour;
    std::string_view text;
};

constexpr std::array<BoxLine, 5> BOX_LINES = {{
    {150, ui::GREEN, "            FORMULAE"},
    {165, ui::MAGENTA, "Choose From The Following :"},
    {180, ui::LIGHT_RED, "1) Enter a Formula"},
    {195, ui::LIGHT_RED, "2) Solve the just entered Formula"},
    {225, ui::MAGENTA, "Enter Your Choice By Number :"},
}};

void draw_box() {
    gfx::settextstyle(gfx::SMALL_FONT, gfx::HORIZ_DIR, 5);
    ui::draw_panel(BOX_LEFT, BOX_TOP, BOX_RIGHT, BOX_BOTTOM,
                   ui::panel_colour(ui::BLACK, ui::MAGENTA));
    for (const BoxLine& line : BOX_LINES) {
        gfx::setcolor(line.colour);
        gfx::outtextxy(TEXT_X, line.y, line.text);
    }
}

enum class Choice { leave, formula };

Choice wait_for_choice() {
    for (;;) {
        switch (poll_screen_input()) {
            case ScreenInput::right_press:
                ui::wait_for_release(1);
                return Choice::leave;
            case ScreenInput::key: {
                const uint16_t word = ui::read_key();
                if (word == pc::KEY_ESC) return Choice::leave;
                if (pc::character_of(word) == '1' || pc::character_of(word) == '2')
                    return Choice::formula;
                break;
            }
            case ScreenInput::left_press:  // clicks are not read
            case ScreenInput::none:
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
        const auto saved = ui::SavedArea::save(BOX_LEFT, BOX_TOP, BOX_RIGHT, BOX_BOTTOM);
        if (!saved) {
            show_message(NOT_ENOUGH_MEMORY);
            ui::get_key();
            return;
        }
        draw_box();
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
        ui::message_box(NOT_AVAILABLE);
    }
}

}  // namespace calc
