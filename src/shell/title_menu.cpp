#include "shell/title_menu.h"

#include <array>
#include <string>
#include <string_view>

#include "calc/screens/calculator.h"
#include "platform/gfx/graphics.h"
#include "platform/machine/bios.h"
#include "platform/machine/key_words.h"
#include "platform/shown/shown_text.h"
#include "services/launch.h"
#include "ui/break_handler.h"
#include "ui/colours.h"
#include "ui/input.h"
#include "ui/pointer_shapes.h"
#include "ui/widgets.h"

namespace shell {

namespace {

struct MenuButton {
    int left, top, right, bottom;
    std::string_view label;
    uint8_t colour;
};

constexpr MenuButton CALCULATOR = {
    150, 70, 490, 120, "Calculator & Others", ui::panel_colour(ui::BLACK, ui::LIGHT_RED)};
constexpr MenuButton HELP = {280, 140, 360, 180, "Help", ui::panel_colour(ui::BLACK, ui::GREEN)};
constexpr MenuButton EXIT = {280, 200, 360, 240, "Exit", ui::panel_colour(ui::BLACK, ui::MAGENTA)};

struct AboutLine {
    std::string_view text;
    ui::Colour colour;
};

constexpr std::array<AboutLine, 4> ABOUT_LINES = {{
    {"                  ABOUT", ui::GREEN},
    {"    Scientific Calculator version 1.00.", ui::LIGHT_RED},
    {"    Bases, fractions, constants, graphs", ui::LIGHT_BLUE},
    {"    and the periodic table.", ui::LIGHT_BLUE},
}};

void draw_menu_button(const MenuButton& b) {
    ui::draw_button(b.left, b.top, b.right, b.bottom, 0, b.label, b.colour, 0);
}

void run_calculator_from_menu() {
    ui::mouse.hide();
    calc::calculator();
    ui::mouse.set_shape(ui::POINTER_SMILE);
    draw_title_screen();
    ui::mouse.show();
}

void run_manual_from_menu() {
    ui::mouse.hide();
    services::launch_manual();
    draw_title_screen();
    ui::mouse.show();
}

void show_about() {
    ui::mouse.hide();
    about_box();
    ui::mouse.show();
}

// The pointer frowns over Exit and smiles elsewhere; each change is made once.
void update_hover_shape() {
    bool over_exit = ui::mouse.in_area(EXIT.left, EXIT.top, EXIT.right, EXIT.bottom);
    int shape = ui::mouse.shape();
    if (over_exit && shape == ui::POINTER_SMILE) ui::mouse.set_shape(ui::POINTER_FROWN);
    if (!over_exit && shape == ui::POINTER_FROWN) ui::mouse.set_shape(ui::POINTER_SMILE);
}

enum class MenuAction { none, leave };

MenuAction handle_left_press() {
    if (ui::mouse.in_area(80, 3, 560, 65)) {
        ui::wait_for_release(0);
        show_about();
        return MenuAction::none;
    }
    const MenuButton buttons[] = {CALCULATOR, HELP, EXIT};
    const ui::TableClick click = ui::click_in_table<MenuButton>(buttons, 0);
    if (click.press == ui::Press::missed) ui::wait_for_release(0);
    if (click.press != ui::Press::clicked) return MenuAction::none;
    switch (click.index) {
        case 0:
            run_calculator_from_menu();
            return MenuAction::none;
        case 1:
            run_manual_from_menu();
            return MenuAction::none;
        default:
            return MenuAction::leave;
    }
}

MenuAction handle_key(uint16_t word) {
    if (word == pc::KEY_ALT_X) return MenuAction::leave;
    if (word == pc::KEY_F1) {
        run_manual_from_menu();
        return MenuAction::none;
    }
    switch (pc::character_of(word)) {
        case 'c':
        case 'C':
            run_calculator_from_menu();
            break;
        case 'h':
        case 'H':
            run_manual_from_menu();
            break;
        case 'a':
        case 'A':
            show_about();
            break;
        default:
            break;
    }
    return MenuAction::none;
}

MenuAction menu_pass() {
    if (ui::mouse.presses(1) != 0) ui::wait_for_release(1);
    ui::mouse.read_state();
    update_hover_shape();
    if (ui::mouse.presses(0) != 0 && handle_left_press() == MenuAction::leave) {
        return MenuAction::leave;
    }
    if (ui::break_pending) ui::break_poll();
    if (pc::bios_key_ready()) return handle_key(ui::read_key());
    return MenuAction::none;
}

}  // namespace

void draw_title_screen() {
    gfx::setcolor(ui::WHITE);
    gfx::setviewport(0, 0, 639, 479, 1);
    gfx::rectangle(0, 0, 639, 479);
    gfx::setviewport(1, 1, 638, 478, 1);
    gfx::setbkcolor(ui::GREY);
    gfx::clearviewport();
    gfx::settextstyle(gfx::SCRIPT_FONT, gfx::HORIZ_DIR, 6);
    ui::draw_button(80, 3, 560, 65, 0, "", ui::panel_colour(ui::BLACK, ui::WHITE), 0);
    gfx::settextjustify(gfx::LEFT_TEXT, gfx::TOP_TEXT);
    gfx::setcolor(ui::BLACK);
    gfx::outtextxy(100, 6, "Quillet Ver 1.00");
    gfx::setcolor(ui::MAGENTA);
    gfx::outtextxy(98, 4, "Quillet Ver 1.00");
    gfx::settextstyle(gfx::SANS_SERIF_FONT, gfx::HORIZ_DIR, 3);
    for (const MenuButton* b : {&CALCULATOR, &HELP, &EXIT}) draw_menu_button(*b);
}

int title_menu() {
    // The menu's buttons as text, for Ctrl+Ins and speech.
    const pc::ShownText shown({"the menu", [] {
                                   std::string text = "Quillet Ver 1.00";
                                   for (const MenuButton* b : {&CALCULATOR, &HELP, &EXIT})
                                       text += "\n" + std::string(b->label);
                                   return text;
                               }});
    ui::mouse.set_shape(ui::POINTER_SMILE);
    while (menu_pass() != MenuAction::leave) {
    }
    ui::mouse.hide();
    ui::mouse.deactivate();
    gfx::closegraph();
    ui::remove_break_handlers();
    return 0;
}

void about_box() {
    if (!ui::open_popup(100, 170, 540, 290, ui::panel_colour(ui::BLACK, ui::LIGHT_RED))) return;
    gfx::settextstyle(gfx::TRIPLEX_FONT, gfx::HORIZ_DIR, 1);
    int h = gfx::textheight("H");
    for (int i = 0; i < int(ABOUT_LINES.size()); ++i) {
        gfx::setcolor(ABOUT_LINES[i].colour);
        gfx::outtextxy(108, int(180.0 + i * h + h / 2.0), ABOUT_LINES[i].text);
    }
    ui::mouse.show();
    for (;;) {
        if (ui::mouse.presses(1) != 0) {
            ui::wait_for_release(1);
            break;
        }
        if (ui::mouse.presses(0) != 0) ui::wait_for_release(0);
        if (pc::bios_key_ready()) {
            ui::get_key();
            break;
        }
    }
    ui::close_popup(100, 170);
    ui::mouse.hide();
}

}  // namespace shell
