#include "calc/screens/screen_frontend.h"

#include <string>

#include "calc/keypad.h"
#include "calc/state.h"
#include "platform/gfx/graphics.h"
#include "platform/machine/bios.h"
#include "platform/machine/machine.h"
#include "ui/break_handler.h"
#include "ui/colours.h"
#include "ui/input.h"
#include "ui/widgets.h"

namespace calc {

namespace {

constexpr int STATUS_Y = 131;

class TextSettingsKept {
  public:
    TextSettingsKept() { gfx::gettextsettings(saved_); }
    ~TextSettingsKept() {
        gfx::settextstyle(saved_.font, saved_.direction, saved_.charsize);
        gfx::settextjustify(saved_.horiz, saved_.vert);
    }

  private:
    gfx::textsettingstype saved_{};
};

void use_display_font() {
    gfx::settextstyle(gfx::SMALL_FONT, gfx::HORIZ_DIR, 5);
    gfx::settextjustify(gfx::LEFT_TEXT, gfx::TOP_TEXT);
}

void draw_display(std::string_view text) {
    ui::mouse.hide();
    gfx::setfillstyle(gfx::SOLID_FILL, ui::BLACK);
    gfx::bar(134, 64, 606, 116);
    use_display_font();
    gfx::setcolor(ui::GREEN);
    gfx::outtextxy(600 - gfx::textwidth(text), 84, text);
    ui::mouse.show();
}

int display_width(std::string_view text) {
    TextSettingsKept kept;
    use_display_font();
    return gfx::textwidth(text);
}

void draw_level(int level) {
    TextSettingsKept kept;
    ui::mouse.hide();
    ui::draw_panel(30, 65, 90, 85, ui::panel_colour(ui::GREY, ui::GREEN));
    gfx::setcolor(ui::WHITE);
    gfx::settextstyle(gfx::DEFAULT_FONT, gfx::HORIZ_DIR, 1);
    gfx::outtextxy(32, 72, "() = " + std::to_string(level));
    ui::mouse.show();
}

struct Highlight {
    const char* label;
    int x;
};

void draw_indicator(const char* words, int x, const Highlight& lit) {
    gfx::setcolor(ui::DIM_GREY);
    gfx::outtextxy(x, STATUS_Y, words);
    gfx::setcolor(ui::WHITE);
    gfx::outtextxy(lit.x, STATUS_Y, lit.label);
}

void draw_status(int which) {
    static constexpr Highlight BASES[] = {{"Bin", 420}, {"Oct", 468}, {"Dec", 516}, {"Hex", 564}};
    static constexpr Highlight ANGLES[] = {{"Deg", 178}, {"Rad", 210}, {"Grad", 242}};
    ui::mouse.hide();
    gfx::settextstyle(gfx::DEFAULT_FONT, gfx::HORIZ_DIR, 1);
    gfx::settextjustify(gfx::LEFT_TEXT, gfx::TOP_TEXT);
    if (which == 1) {
        draw_indicator("Bin   Oct   Dec   Hex", 420, BASES[state.number_base]);
    } else {
        // No display format is ever chosen, so "Fix", "Sci" and "Eng" stay unlit.
        draw_indicator(
            "Deg Rad Grad Fix Sci Eng", 178,
            ANGLES[static_cast<int>(state.angle_mode) - static_cast<int>(AngleUnit::deg)]);
    }
    ui::mouse.show();
}

// After an error: until CA is clicked, the right button is pressed or O is typed.
void wait_for_clear() {
    for (;;) {
        gfx::settextstyle(gfx::DEFAULT_FONT, gfx::HORIZ_DIR, 1);
        if (ui::break_pending) ui::break_poll();
        if (ui::mouse.presses(0) != 0) {
            const KeypadButton& ca = keypad_button(Key::ca);
            const ui::Press press =
                ui::press_button(ca.left, ca.top, ca.right, ca.bottom, ca.label, ca.colour, 0);
            if (press == ui::Press::clicked) return;
            // A press that began on CA has had its release already.
            if (press == ui::Press::missed) ui::wait_for_release(0);
        }
        if (ui::mouse.presses(1) != 0) {
            ui::wait_for_release(1);
            return;
        }
        if (pc::bios_key_ready()) {
            int character = ui::get_key();
            if (character == 'O' || character == 'o') return;
        }
    }
}

void beep(int hz, int ms) {
    pc::beep(hz, ms);
}

}  // namespace

const Frontend SCREEN_FRONTEND{draw_display, draw_level,     draw_status,       display_width,
                               beep,         wait_for_clear, ui::prompt_integer};

}  // namespace calc
