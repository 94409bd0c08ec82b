// Panels, 3-D buttons, popups, the message box, input fields and the error beep.
#pragma once

#include <cstdint>
#include <string_view>

namespace ui {

extern int16_t button_grabbed;
extern int16_t input_cancelled;
extern int16_t keep_pointer_hidden;

void draw_panel(int left, int top, int right, int bottom, uint8_t colour);
// state 0 raised, 1 pressed; underline: 1-based label position, 0 none.
void draw_button(int left, int top, int right, int bottom, int state, std::string_view label,
                 uint8_t colour, int underline);
int press_button(int left, int top, int right, int bottom, std::string_view label, uint8_t colour,
                 int underline);
int open_popup(int left, int top, int right, int bottom, uint8_t colour);
void close_popup(int left, int top);
void message_box(std::string_view text);
int32_t prompt_integer(int x, int y);
long double prompt_real(int x, int y);
int prompt_yes_no();
void error_beep();

}  // namespace ui
