// The 14-button selector keypad laid over the calculator, on which a number is
// typed and confirmed: the MODE menu's and the graph module's first screen. Its
// MENU button shows the list its caller gives of what the numbers stand for.
//
// run_selector_keypad is the whole visit. Its parts: start_selector_keypad, then
// read_selector_key until it gives SELECTOR_RIGHT_BUTTON or SELECTOR_OFF, every
// other index passed to selector_key_action; when that returns 1,
// state.selector.chosen_number holds the confirmed number.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "ui/choice_box.h"

namespace calc {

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

// Saves what the keypad covers (when it cannot, says so in the display and waits
// for a key), runs the keypad until Off or the right button, giving chosen every
// confirmed number, then puts back what was under it.
void run_selector_keypad(const ui::ChoiceList& list, const std::function<void(int)>& chosen);
// After a screen drawn over it: the keypad again, its entry empty.
void redraw_selector_keypad();

void draw_selector_keypad();
// Draws the keypad, shows the arrow pointer and an empty entry ("0").
void start_selector_keypad();
// A button index 0..13, SELECTOR_RIGHT_BUTTON or SELECTOR_NO_KEY.
int read_selector_key();
// Applies one index, MENU showing list; 1 only for ENTER.
int selector_key_action(int index, const ui::ChoiceList& list);

void clear_selector_entry();
const std::string& selector_entry();
// replace = false: appends a typed text (beeping when the display is full), or
// with the empty text shows "0"; replace = true: shows the text as it is and makes
// it the entry (an entry that is no number confirms as 0).
void type_into_small_field(std::string_view text, bool replace);

// The list until Esc or the right button; 0 when the screen under it cannot be
// saved.
int show_choice_list(const ui::ChoiceList& list);

}  // namespace calc
