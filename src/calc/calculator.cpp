/*
 * Runs the keypad screen as a loop that reads one key code at a time and acts on it. read_keypad()
 * merges three sources into such codes: keys queued from a paste, the mouse and the keyboard.
 * calculator() keeps the leaving keys and the manual for itself, offers the rest to screen_key(),
 * and passes on what that declines to dispatch_key(). The screen frontend must be installed before
 * anything is shown, because the display functions draw through it.
 */
#include "calc/calculator.h"

#include <deque>
#include <string>

#include "calc/display.h"
#include "calc/evaluate.h"
#include "calc/fractions.h"
#include "calc/functions.h"
#include "calc/keypad.h"
#include "calc/paste.h"
#include "calc/screen_frontend.h"
#include "calc/screen_keys.h"
#include "calc/state.h"
#include "platform/backend/backend.h"
#include "platform/gfx/graphics.h"
#include "platform/machine/bios.h"
#include "platform/machine/machine.h"
#include "shell/break_handler.h"
#include "shell/launch.h"
#include "ui/input.h"
#include "ui/widgets.h"

namespace calc {

namespace {

constexpr int KEYPAD_SHAPE = 10;
constexpr int OFF_SHAPE = 9;
constexpr int LEFT_SHAPE = 8;
constexpr uint16_t CTRL_V = 0x2F16;

// Keys typed from the clipboard, waiting to be read.
std::deque<int> typed_ahead;

// Polls until the left button is up, idling between reads; without a mouse it returns at once.
void wait_for_left_release() {
    if (!ui::mouse.present()) return;
    for (ui::mouse.read_state(); ui::mouse.buttons() & 1; ui::mouse.read_state()) pc::idle();
}

int clicked_button() {
    // Cleared before the search because a set flag after a failed press_button() ends it: that
    // button took the press, so the later ones must not be tried.
    ui::button_grabbed = 0;
    for (int code = 0; code < KEY_COUNT; ++code) {
        const KeypadButton& b = KEYPAD[code];
        if (ui::press_button(b.left, b.top, b.right, b.bottom, b.label, b.colour, 1)) return code;
        if (ui::button_grabbed) return NO_MEANING;  // released elsewhere
    }
    // The press hit no button; waiting here consumes the rest of it.
    wait_for_left_release();
    return NO_MEANING;
}

// Tells a number from a message, since both end up in state.display. Only the characters are
// checked, not their order: "-1.5e+10" and "FF" pass, while "Continue Calculation if any ..."
// fails on its first letters.
bool is_number_text(const std::string& text) {
    if (text.empty()) return false;
    if (text == "inf" || text == "-inf" || text == "nan" || text == "-nan") return true;
    return text.find_first_not_of("0123456789ABCDEF.+-e") == std::string::npos;
}

// May be null, so callers test it before using the clipboard.
pc::Backend* backend() {
    return pc::machine().backend.get();
}

// Ctrl+Ins: the number on display goes to the clipboard.
void copy_display() {
    // Skips the blank sign cell of a positive number. A display of blanks only gives an empty
    // text, which is_number_text() refuses.
    const std::size_t first = state.display.find_first_not_of(' ');
    const std::string number = first == std::string::npos ? "" : state.display.substr(first);
    if (is_number_text(number) && backend()) backend()->set_clipboard(number);
}

// Shift+Ins and Ctrl+V: the clipboard is typed, or refused whole with the short beep.
void paste_as_keys() {
    if (!backend()) return;
    const auto keys = paste_keys(backend()->clipboard(), state.number_base);
    if (!keys) return frontend.beep(1000, 10);
    // Keys are added at the end, so a second paste follows whatever is still waiting from the
    // first.
    typed_ahead.insert(typed_ahead.end(), keys->begin(), keys->end());
}

bool shift_held() {
    return pc::bios_shift_flags() & (pc::SHIFT_LEFT | pc::SHIFT_RIGHT);
}

// A key, or nothing for the clipboard keys, which act at once.
int typed_key() {
    const uint16_t word = ui::read_key();
    // The high byte of a BIOS key word is the scan code, the low byte the character.
    const uint8_t scan = word >> 8;
    if (scan == 0x92) {  // Ctrl+Ins
        copy_display();
        return NO_MEANING;
    }
    // Ins has the same scan code with and without Shift, so the shift state has to be asked for
    // separately.
    if ((scan == 0x52 && shift_held()) || word == CTRL_V) {  // Shift+Ins
        paste_as_keys();
        return NO_MEANING;
    }
    return key_code_for_word(word);
}

void show_pointer_shape(bool over_off, bool& shown_over_off) {
    // read_keypad() calls this on every polling pass; the shape is set only when the pointer
    // crosses the edge of the area.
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
    fraction_record.to_display = true;
    draw_calculator_screen();
    ui::mouse.show();
    seed_random(static_cast<unsigned>(pc::now_ms()));
    // Empties the typed texts and shows "0".
    type_into_display("", false);
    clear_all();
}

void return_from_manual() {
    shell::launch_manual();
    draw_calculator_screen();
    ui::mouse.set_shape(KEYPAD_SHAPE);
    ui::mouse.show();
    show_message("Continue Calculation if any ...");
    // Drawing the screen shows level 0, so the level of the interrupted calculation has to be put
    // back afterwards.
    show_level(state.level);
}

}  // namespace

// Repaints the whole screen with the pointer hidden, so that drawing does not run over it. The
// calculation's values are left alone, which lets return_from_manual() use it midway.
void draw_calculator_screen() {
    ui::mouse.hide();
    gfx::setviewport(1, 1, 638, 478, 1);
    gfx::setbkcolor(10);
    gfx::clearviewport();
    gfx::setviewport(0, 0, 639, 479, 1);
    gfx::setcolor(15);
    gfx::rectangle(1, 1, 638, 478);
    ui::draw_panel(10, 50, 630, 470, 0x26);
    gfx::settextstyle(gfx::DEFAULT_FONT, gfx::HORIZ_DIR, 1);
    ui::draw_panel(130, 60, 610, 120, 0x2B);
    gfx::settextjustify(gfx::LEFT_TEXT, gfx::TOP_TEXT);
    ui::draw_panel(400, 125, 610, 145, 0x28);
    SCREEN_FRONTEND.draw_status(1);
    ui::draw_panel(150, 125, 390, 145, 0x28);
    SCREEN_FRONTEND.draw_status(2);
    SCREEN_FRONTEND.draw_level(0);
    ui::mouse.hide();  // the indicators show the pointer again
    gfx::settextstyle(gfx::DEFAULT_FONT, gfx::HORIZ_DIR, 1);
    draw_keypad();
    ui::mouse.show();
}

int read_keypad() {
    gfx::settextstyle(gfx::DEFAULT_FONT, gfx::HORIZ_DIR, 1);
    gfx::settextjustify(gfx::LEFT_TEXT, gfx::TOP_TEXT);
    gfx::setcolor(2);
    bool shown_over_off = false;
    for (;;) {
        // Pasted keys go first: until the queue is empty, neither the mouse nor the keyboard is
        // looked at.
        if (!typed_ahead.empty()) {
            const int code = typed_ahead.front();
            typed_ahead.pop_front();
            return code;
        }
        if (shell::break_pending) shell::break_poll();  // the keypad ignores its answer
        if (ui::mouse.presses(1)) return RIGHT_BUTTON;
        ui::mouse.read_state();
        show_pointer_shape(ui::mouse.in_area(70, 100, 100, 130), shown_over_off);
        if (ui::mouse.presses(0)) {
            const int code = clicked_button();
            // A click that chose no button keeps the loop waiting, whereas an unknown typed key is
            // returned as NO_MEANING.
            if (code != NO_MEANING) return code;
        }
        if (pc::bios_key_ready()) {
            const int code = typed_key();
            if (code == NO_MEANING && !typed_ahead.empty()) continue;  // pasted keys come next
            return code;
        }
    }
}

void calculator() {
    // Comes before start_calculation(), whose first display of "0" already goes through the
    // frontend.
    frontend = SCREEN_FRONTEND;
    start_calculation();
    for (;;) {
        const int code = read_keypad();
        if (code == RIGHT_BUTTON || code == KEY_OFF) break;
        if (code == HELP)
            return_from_manual();
        else if (!screen_key(code))
            dispatch_key(code);
    }
    // The queue outlives this call, so keys left from a paste would otherwise be typed into the
    // next session.
    typed_ahead.clear();
    ui::mouse.set_shape(LEFT_SHAPE);
    ui::mouse.hide();
}

}  // namespace calc
