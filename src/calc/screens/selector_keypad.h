// The 14-button selector keypad laid over the calculator, on which a number is
// typed and confirmed: the MODE menu's and the graph module's first screen.
//
// A caller saves SELECTOR_AREA, sets state.selector.menu_context, calls
// start_selector_keypad, then loops on read_selector_key until it gives
// SELECTOR_RIGHT_BUTTON or SELECTOR_OFF, passing every other index to
// selector_key_action; when that returns 1, state.selector.chosen_number holds the
// confirmed number.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace calc {

inline constexpr int16_t MENU_GRAPHS = 0;
inline constexpr int16_t MENU_MODE = 1;
// Which list the MENU button shows (state.selector.menu_context).

// The rectangle the keypad covers.
inline constexpr int SELECTOR_LEFT = 220, SELECTOR_TOP = 230;
inline constexpr int SELECTOR_RIGHT = 420, SELECTOR_BOTTOM = 475;

// Button indexes and the other answers of read_selector_key.
inline constexpr int SELECTOR_CA = 0;
inline constexpr int SELECTOR_OFF = 1;
inline constexpr int SELECTOR_MENU = 12;
inline constexpr int SELECTOR_ENTER = 13;
inline constexpr int SELECTOR_RIGHT_BUTTON = -1;
inline constexpr int SELECTOR_NO_KEY = -2;

// The display refuses more digits once its text is wider than this.
inline constexpr int SELECTOR_WIDTH_LIMIT = 100;

void draw_selector_keypad(std::string_view name);
// Draws the keypad, shows the arrow pointer and an empty entry ("0").
void start_selector_keypad();
// A button index 0..13, SELECTOR_RIGHT_BUTTON or SELECTOR_NO_KEY.
int read_selector_key();
// Applies one index; 1 only for ENTER.
int selector_key_action(int index);

void clear_selector_entry();
const std::string& selector_entry();
// replace = false: appends a typed text (beeping when the display is full), or
// with the empty text shows "0"; replace = true: shows the text as it is and makes
// it the entry (an entry that is no number confirms as 0).
void type_into_small_field(std::string_view text, bool replace);

// The read-only list of what the numbers stand for ("GRAPHS" or "MODE"); 0 when
// the screen under it cannot be saved.
int show_choice_list(std::string_view name);

}  // namespace calc
