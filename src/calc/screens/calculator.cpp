#include "calc/screens/calculator.h"

#include <string>
#include <utility>

#include "calc/dispatch.h"
#include "calc/display.h"
#include "calc/evaluate.h"
#include "calc/fractions.h"
#include "calc/functions.h"
#include "calc/keypad.h"
#include "calc/screens/paste.h"
#include "calc/screens/screen_frontend.h"
#include "calc/screens/screen_keys.h"
#include "calc/screens/spoken.h"
#include "calc/screens/typed_keys.h"
#include "calc/state.h"
#include "platform/gfx/graphics.h"
#include "platform/machine/bios.h"
#include "platform/machine/machine.h"
#include "platform/shown/shown_text.h"
#include "platform/speech/speech.h"
#include "services/launch.h"
#include "ui/break_handler.h"
#include "ui/colours.h"
#include "ui/input.h"
#include "ui/widgets.h"

namespace calc {

namespace {

constexpr int KEYPAD_SHAPE = 10;
constexpr int OFF_SHAPE = 9;
constexpr int LEFT_SHAPE = 8;
// How long a chord shows its button pressed.
constexpr int CHORD_PRESS_MS = 120;

void wait_for_left_release() {
    if (!ui::mouse.present()) return;
    for (ui::mouse.read_state(); ui::mouse.buttons() & 1; ui::mouse.read_state()) pc::idle();
}

// A key pressed by its button or by a chord is named to a listener.
Key said(Key key) {
    pc::speak(key_words(keypad_button(key).label));
    return key;
}

Key clicked_button() {
    const ui::TableClick click = ui::click_in_table<KeypadButton>(KEYPAD, 1);
    if (click.press == ui::Press::clicked) return said(KEYPAD[click.index].key);
    if (click.press == ui::Press::missed) wait_for_left_release();
    return Key::no_meaning;
}

bool is_number_text(const std::string& text) {
    if (text.empty()) return false;
    if (text == "inf" || text == "-inf" || text == "nan" || text == "-nan") return true;
    return text.find_first_not_of("0123456789ABCDEF.+-e") == std::string::npos;
}

// Ctrl+Ins copies the number on display; there is nothing to copy while it shows
// anything else.
std::string displayed_number() {
    const std::size_t first = state.display.find_first_not_of(' ');
    const std::string number = first == std::string::npos ? "" : state.display.substr(first);
    return is_number_text(number) ? number : std::string();
}

std::string display_words() {
    return number_words(state.display);
}

// Shift+Ins and Ctrl+V: the clipboard is typed, or refused whole with the short beep.
void paste_as_keys() {
    const auto keys = paste_keys(pc::clipboard(), state.number_base, ui::user_number_format());
    if (!keys) return frontend().beep(1000, 10);
    state.typed_ahead.insert(state.typed_ahead.end(), keys->begin(), keys->end());
}

// Tab, then an Alt chord, is that chord with Shift: the second way to every
// Alt+Shift key, for desktops that take Alt+Shift to switch the keyboard layout.
constexpr uint16_t KEY_SECOND_FUNCTION = 0x0F09;
bool second_function_latched = false;

void draw_key_button(Key key, int state) {
    const KeypadButton& b = keypad_button(key);
    ui::mouse.hide();
    ui::draw_button(b.left, b.top, b.right, b.bottom, state, b.label, b.colour, 1);
    ui::mouse.show();
}

// A chord shows which button it stands for, pressed and raised as a click would.
Key pressed_by_chord(Key key) {
    draw_key_button(key, 1);
    pc::delay(CHORD_PRESS_MS);
    draw_key_button(key, 0);
    return said(key);
}

// A key, or nothing for the clipboard keys, which act at once.
Key typed_key() {
    const uint16_t word = ui::read_key();
    const bool shift = ui::shift_held();  // as it is while the key is taken
    if (ui::is_paste_key(word, shift)) {
        paste_as_keys();
        return Key::no_meaning;
    }
    const bool latched = std::exchange(second_function_latched, word == KEY_SECOND_FUNCTION);
    if (second_function_latched) {
        pc::speak("shift");
        return Key::no_meaning;
    }
    const Key chord = key_for_chord_word(word, shift || latched);
    if (chord != Key::no_meaning) return pressed_by_chord(chord);
    return key_for_word(word);
}

void show_pointer_shape(bool over_off, bool& shown_over_off) {
    if (over_off == shown_over_off) return;
    ui::mouse.set_shape(over_off ? OFF_SHAPE : KEYPAD_SHAPE);
    shown_over_off = over_off;
}

void draw_keypad() {
    for (const KeypadButton& b : KEYPAD)
        ui::draw_button(b.left, b.top, b.right, b.bottom, 0, b.label, b.colour, 1);
}

void start_calculation() {
    state.levels[0].deferred.active = false;
    state.memories[0].in_use = false;
    ui::mouse.set_shape(KEYPAD_SHAPE);
    state.fraction_record.to_display = true;
    draw_calculator_screen();
    ui::mouse.show();
    seed_random(static_cast<unsigned>(pc::now_ms()));
    type_into_display("", false);
    clear_all();
}

void return_from_manual() {
    services::launch_manual();
    draw_calculator_screen();
    ui::mouse.set_shape(KEYPAD_SHAPE);
    ui::mouse.show();
    show_message("Continue Calculation if any ...");
    show_level(state.level);
}

}  // namespace

void draw_calculator_screen() {
    ui::mouse.hide();
    gfx::setviewport(1, 1, 638, 478, 1);
    gfx::setbkcolor(ui::DARK_GREY);
    gfx::clearviewport();
    gfx::setviewport(0, 0, 639, 479, 1);
    gfx::setcolor(ui::WHITE);
    gfx::rectangle(1, 1, 638, 478);
    ui::draw_panel(10, 50, 630, 470, ui::panel_colour(ui::DIM_GREY, ui::GREEN));
    gfx::settextstyle(gfx::DEFAULT_FONT, gfx::HORIZ_DIR, 1);
    ui::draw_panel(130, 60, 610, 120, ui::panel_colour(ui::BLACK, ui::GREEN));
    gfx::settextjustify(gfx::LEFT_TEXT, gfx::TOP_TEXT);
    ui::draw_panel(400, 125, 610, 145, ui::panel_colour(ui::GREY, ui::GREEN));
    SCREEN_FRONTEND.draw_status(1);
    ui::draw_panel(150, 125, 390, 145, ui::panel_colour(ui::GREY, ui::GREEN));
    SCREEN_FRONTEND.draw_status(2);
    SCREEN_FRONTEND.draw_level(0);
    ui::mouse.hide();  // the indicators show the pointer again
    gfx::settextstyle(gfx::DEFAULT_FONT, gfx::HORIZ_DIR, 1);
    draw_keypad();
    ui::mouse.show();
}

Key read_keypad() {
    gfx::settextstyle(gfx::DEFAULT_FONT, gfx::HORIZ_DIR, 1);
    gfx::settextjustify(gfx::LEFT_TEXT, gfx::TOP_TEXT);
    gfx::setcolor(ui::GREEN);
    bool shown_over_off = false;
    for (;;) {
        if (!state.typed_ahead.empty()) {
            const Key key = state.typed_ahead.front();
            state.typed_ahead.pop_front();
            return key;
        }
        if (ui::break_pending) ui::break_poll();  // the keypad ignores its answer
        if (ui::mouse.presses(1)) return Key::right_button;
        ui::mouse.read_state();
        const KeypadButton& off = keypad_button(Key::off);
        show_pointer_shape(ui::mouse.in_area(off.left, off.top, off.right, off.bottom),
                           shown_over_off);
        if (ui::mouse.presses(0)) {
            const Key key = clicked_button();
            if (key != Key::no_meaning) return key;
        }
        if (pc::bios_key_ready()) {
            const Key key = typed_key();
            if (key == Key::no_meaning && !state.typed_ahead.empty())
                continue;  // pasted keys come next
            return key;
        }
    }
}

void calculator() {
    const pc::ShownText shown({"the display", displayed_number, display_words});
    use_frontend(SCREEN_FRONTEND);
    start_calculation();
    for (;;) {
        const Key key = read_keypad();
        if (key == Key::right_button || key == Key::off) break;
        if (key == Key::help)
            return_from_manual();
        else if (!screen_key(key))
            dispatch_key(key);
    }
    state.typed_ahead.clear();
    ui::mouse.set_shape(LEFT_SHAPE);
    ui::mouse.hide();
}

}  // namespace calc
