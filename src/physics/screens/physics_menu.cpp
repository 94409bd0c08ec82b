#include "physics/screens/physics_menu.h"

#include <array>

#include "physics/screens/element_views.h"
#include "physics/screens/periodic_browser.h"
#include "platform/gfx/graphics.h"
#include "platform/machine/bios.h"
#include "platform/machine/key_words.h"
#include "ui/break_handler.h"
#include "ui/colours.h"
#include "ui/input.h"
#include "ui/pointer_shapes.h"
#include "ui/saved_area.h"
#include "ui/widgets.h"

namespace physics {

namespace {

constexpr int BOX_LEFT = 160, BOX_TOP = 140, BOX_RIGHT = 480, BOX_BOTTOM = 300;
constexpr int TEXT_X = 170;
constexpr std::string_view NOT_ENOUGH_MEMORY = "ERROR  :Not Enough Memory  -->Press Any Key";
constexpr std::string_view NOT_AVAILABLE = "This Function Is Currently NOT Available !";

struct BoxLine {
    int y;
    ui::Colour colour;
    std::string_view text;
};

constexpr std::array<BoxLine, 6> BOX_LINES = {{
    {150, ui::GREEN, "            PHYSICS"},
    {165, ui::MAGENTA, "Choose From The Following :"},
    {180, ui::LIGHT_RED, "1) Displaying Elementary Periodic Table"},
    {195, ui::LIGHT_RED, "2) Displaying Advanced Periodic Table"},
    {210, ui::LIGHT_RED, "3) Solving Formulae"},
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

// The next key, or 0 for a right-button press; left clicks are waited out unread.
uint16_t next_choice() {
    for (;;) {
        if (ui::break_pending) ui::break_poll();
        if (ui::mouse.presses(1)) {
            ui::wait_for_release(1);
            return 0;
        }
        ui::mouse.presses(0);
        if (pc::bios_key_ready()) return ui::read_key();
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
            ui::message_box(NOT_AVAILABLE);
        }
    }
}

}  // namespace

void physics_menu(const CalculatorScreen& calculator) {
    const auto saved = ui::SavedArea::save(BOX_LEFT, BOX_TOP, BOX_RIGHT, BOX_BOTTOM);
    if (!saved) {
        calculator.show_message(NOT_ENOUGH_MEMORY);
        ui::get_key();
        return;
    }
    draw_box();
    run_choices(calculator);
    ui::mouse.set_shape(ui::POINTER_BROAD_ARROW);
    ui::mouse.hide();
    saved->restore();
}

void redraw_physics_menu(const CalculatorScreen& calculator) {
    calculator.redraw();
    draw_box();
    ui::mouse.show();
}

}  // namespace physics
