#include "calc/screens/selector_keypad.h"

#include <array>
#include <cctype>

#include "calc/display.h"
#include "calc/numbers.h"
#include "calc/screens/spoken.h"
#include "calc/state.h"
#include "platform/gfx/graphics.h"
#include "platform/machine/key_words.h"
#include "platform/machine/machine.h"
#include "platform/speech/speech.h"
#include "ui/colours.h"
#include "ui/input.h"
#include "ui/messages.h"
#include "ui/pointer_shapes.h"
#include "ui/saved_area.h"
#include "ui/screen_input.h"
#include "ui/widgets.h"

namespace calc {

namespace {

struct SelectorButton {
    int left, top, right, bottom;
    std::string_view label;
    uint8_t colour;
    char key;  // upper case
};

constexpr char KEY_ENTER = '\r';
constexpr char KEY_ESC = '\x1B';

constexpr std::array<SelectorButton, 14> BUTTONS = {{
    {230, 280, 260, 310, "CA", ui::panel_colour(ui::BLACK, ui::MAGENTA), 'O'},
    {270, 280, 300, 310, "Off", ui::panel_colour(ui::BLACK, ui::MAGENTA), KEY_ESC},
    {230, 320, 260, 350, "7", ui::panel_colour(ui::BLACK, ui::GREEN), '7'},
    {270, 320, 300, 350, "8", ui::panel_colour(ui::BLACK, ui::GREEN), '8'},
    {310, 320, 340, 350, "9", ui::panel_colour(ui::BLACK, ui::GREEN), '9'},
    {230, 360, 260, 390, "4", ui::panel_colour(ui::BLACK, ui::GREEN), '4'},
    {270, 360, 300, 390, "5", ui::panel_colour(ui::BLACK, ui::GREEN), '5'},
    {310, 360, 340, 390, "6", ui::panel_colour(ui::BLACK, ui::GREEN), '6'},
    {230, 400, 260, 430, "1", ui::panel_colour(ui::BLACK, ui::GREEN), '1'},
    {270, 400, 300, 430, "2", ui::panel_colour(ui::BLACK, ui::GREEN), '2'},
    {310, 400, 340, 430, "3", ui::panel_colour(ui::BLACK, ui::GREEN), '3'},
    {230, 440, 260, 470, "0", ui::panel_colour(ui::BLACK, ui::GREEN), '0'},
    {270, 440, 310, 470, "MENU", ui::panel_colour(ui::BLACK, ui::MAGENTA), 'M'},
    {320, 440, 350, 470, "\x11\xC4\xD9", ui::panel_colour(ui::BLACK, ui::LIGHT_BLUE), KEY_ENTER},
}};

constexpr int DISPLAY_FILL_LEFT = 254, DISPLAY_FILL_TOP = 244;
constexpr int DISPLAY_FILL_RIGHT = 386, DISPLAY_FILL_BOTTOM = 266;
constexpr int DISPLAY_TEXT_RIGHT = 380, DISPLAY_TEXT_TOP = 253;
constexpr int LIST_LEFT = 140, LIST_TOP = 100, LIST_RIGHT = 500, LIST_BOTTOM = 400;
constexpr int LIST_TEXT_X = 150;
constexpr std::string_view OUT_OF_MEMORY = "OUT OF MEMORY";

void draw_button(const SelectorButton& b) {
    ui::draw_button(b.left, b.top, b.right, b.bottom, 0, b.label, b.colour, 1);
}

// The first button clicked, in table order; a press released elsewhere ends the scan.
int pressed_button() {
    const ui::TableClick click = ui::click_in_table<SelectorButton>(BUTTONS, 1);
    if (click.press == ui::Press::clicked) {
        pc::speak(key_words(BUTTONS[click.index].label));  // a listener hears the key
        return static_cast<int>(click.index);
    }
    if (click.press == ui::Press::missed) ui::wait_for_release(0);
    return SELECTOR_NO_KEY;
}

int button_of_key(uint16_t word) {
    const char key =
        static_cast<char>(std::toupper(static_cast<unsigned char>(pc::character_of(word))));
    for (int i = 0; i < static_cast<int>(BUTTONS.size()); ++i)
        if (BUTTONS[i].key == key) return i;
    return SELECTOR_NO_KEY;
}

// The pointer shows a face over Off and the arrow elsewhere, changed once per crossing.
class OffHover {
  public:
    void update() {
        const SelectorButton& off = BUTTONS[SELECTOR_OFF];
        const bool inside = ui::mouse.in_area(off.left, off.top, off.right, off.bottom);
        if (inside == inside_) return;
        inside_ = inside;
        ui::mouse.set_shape(inside ? ui::POINTER_FROWN : ui::POINTER_ARROW);
    }

  private:
    bool inside_ = false;
};

void draw_display_text(std::string_view text) {
    gfx::outtextxy(DISPLAY_TEXT_RIGHT - gfx::textwidth(text), DISPLAY_TEXT_TOP, text);
}

void wait_to_close_list() {
    ui::wait_to_close([](int character) { return character == KEY_ESC; });
}

}  // namespace

void run_selector_keypad(const ui::ChoiceList& list, const std::function<void(int)>& chosen) {
    const auto saved =
        ui::SavedArea::save(SELECTOR_LEFT, SELECTOR_TOP, SELECTOR_RIGHT, SELECTOR_BOTTOM);
    if (!saved) {
        show_message(ui::NOT_ENOUGH_MEMORY);
        ui::get_key();
        return;
    }
    start_selector_keypad();
    for (;;) {
        const int index = read_selector_key();
        if (index == SELECTOR_RIGHT_BUTTON || index == SELECTOR_OFF) break;
        if (selector_key_action(index, list) == 1) chosen(state.selector.chosen_number);
    }
    ui::mouse.set_shape(ui::POINTER_BROAD_ARROW);
    ui::mouse.hide();
    saved->restore();
    // The keypad under the menu is worked with the mouse again.
    ui::mouse.show();
}

void redraw_selector_keypad() {
    draw_selector_keypad();
    clear_selector_entry();
    type_into_small_field("", false);
}

void draw_selector_keypad() {
    ui::mouse.hide();
    ui::draw_panel(SELECTOR_LEFT, SELECTOR_TOP, SELECTOR_RIGHT, SELECTOR_BOTTOM,
                   ui::panel_colour(ui::DARK_GREY, ui::GREEN));
    gfx::settextstyle(gfx::DEFAULT_FONT, gfx::HORIZ_DIR, 1);
    ui::draw_panel(250, 240, 390, 270, ui::panel_colour(ui::BLACK, ui::GREEN));
    gfx::settextjustify(gfx::LEFT_TEXT, gfx::TOP_TEXT);
    for (const SelectorButton& b : BUTTONS) draw_button(b);
}

void start_selector_keypad() {
    draw_selector_keypad();
    ui::mouse.set_shape(ui::POINTER_ARROW);
    ui::mouse.show();
    clear_selector_entry();
    type_into_small_field("", false);
}

int read_selector_key() {
    gfx::settextstyle(gfx::DEFAULT_FONT, gfx::HORIZ_DIR, 1);
    gfx::settextjustify(gfx::LEFT_TEXT, gfx::TOP_TEXT);
    gfx::setcolor(ui::GREEN);
    OffHover hover;
    for (;;) {
        ui::mouse.read_state();
        hover.update();
        switch (ui::poll_screen_input()) {
            case ui::ScreenInput::right_press:
                return SELECTOR_RIGHT_BUTTON;
            case ui::ScreenInput::left_press:
                if (const int index = pressed_button(); index != SELECTOR_NO_KEY) return index;
                break;
            case ui::ScreenInput::key:
                return button_of_key(ui::read_key());
            case ui::ScreenInput::none:
                break;
        }
    }
}

int selector_key_action(int index, const ui::ChoiceList& list) {
    if (index == SELECTOR_CA) {
        clear_selector_entry();
        type_into_small_field("", false);
    } else if (index >= 2 && index <= 11) {
        type_into_small_field(BUTTONS[index].label, false);
    } else if (index == SELECTOR_MENU) {
        clear_selector_entry();
        type_into_small_field("", false);
        if (!show_choice_list(list)) type_into_small_field(OUT_OF_MEMORY, true);
    } else if (index == SELECTOR_ENTER) {
        state.selector.chosen_number = static_cast<int16_t>(text_to_int32(state.selector.entry));
        clear_selector_entry();
        type_into_small_field("", false);
        return 1;
    }
    return 0;
}

void clear_selector_entry() {
    state.selector.entry.clear();
    state.selector.display_copy.clear();
}

const std::string& selector_entry() {
    return state.selector.entry;
}

void type_into_small_field(std::string_view text, bool replace) {
    ui::mouse.hide();
    gfx::setfillstyle(gfx::SOLID_FILL, ui::BLACK);
    gfx::bar(DISPLAY_FILL_LEFT, DISPLAY_FILL_TOP, DISPLAY_FILL_RIGHT, DISPLAY_FILL_BOTTOM);
    gfx::settextstyle(gfx::SMALL_FONT, gfx::HORIZ_DIR, 5);
    gfx::settextjustify(gfx::LEFT_TEXT, gfx::TOP_TEXT);
    gfx::setcolor(ui::GREEN);
    if (replace) {
        state.selector.entry = text;
        draw_display_text(text);
    } else if (text.empty()) {
        state.selector.display_copy.clear();
        draw_display_text("0");
    } else if (gfx::textwidth(state.selector.display_copy) > SELECTOR_WIDTH_LIMIT) {
        pc::beep(1000, 10);
        draw_display_text(state.selector.display_copy);
    } else {
        state.selector.display_copy += text;
        state.selector.entry += text;
        draw_display_text(state.selector.display_copy);
    }
    ui::mouse.show();
}

int show_choice_list(const ui::ChoiceList& lines) {
    const auto saved = ui::SavedArea::save(LIST_LEFT, LIST_TOP, LIST_RIGHT, LIST_BOTTOM);
    if (!saved) return 0;
    ui::mouse.hide();
    gfx::settextstyle(gfx::SMALL_FONT, gfx::HORIZ_DIR, 5);
    ui::draw_panel(LIST_LEFT, LIST_TOP, LIST_RIGHT, LIST_BOTTOM,
                   ui::panel_colour(ui::BLACK, ui::YELLOW));
    const int h = gfx::textheight("H");
    const auto draw_line = [&](std::size_t k) {
        gfx::outtextxy(LIST_TEXT_X, LIST_TOP + static_cast<int>(k) * h + h / 2, lines[k]);
    };
    gfx::setcolor(ui::LIGHT_BLUE);
    for (std::size_t k = 2; k < lines.size(); ++k) draw_line(k);
    gfx::setcolor(ui::GREEN);
    draw_line(0);
    draw_line(1);
    ui::mouse.show();
    wait_to_close_list();
    ui::mouse.hide();
    saved->restore();
    ui::mouse.show();
    return 1;
}

}  // namespace calc
