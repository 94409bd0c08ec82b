// Number entry and the display panel. What the calculator needs of the screen
// goes through the Frontend handed in, so the calculation runs (and is tested)
// without one; the keypad screen hands in the drawing versions.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace calc {

struct Frontend {
    void (*draw_display)(std::string_view text);  // right-aligned in the display panel
    void (*draw_level)(int level);                // the parenthesis indicator
    void (*draw_status)(int which);               // 1 base, 2 or 3 angle and format
    int (*display_width)(std::string_view text);  // pixels in the display font
    void (*beep)(int hz, int ms);
    void (*wait_for_clear)();                 // after an error: until CA, right button or O
    int32_t (*prompt_integer)(int x, int y);  // -1 after Esc
};

// The calculator keeps a copy of the front end it is handed. It starts headless:
// nothing is drawn, a character is 10 pixels wide, waits return at once and
// prompts answer Esc.
void use_frontend(const Frontend& screen);
void use_headless_frontend();
const Frontend& frontend();

inline constexpr int ENTRY_WIDTH_LIMIT = 460;
inline constexpr char BACKSPACE_MARK = '\x10';

void clear_entry();
// whole = false: one typed character (digit, "." or BACKSPACE_MARK), or with the
// empty text, both texts emptied and "0" shown. whole = true: a complete value text
// becomes the entry and is shown.
void type_into_display(std::string_view text, bool whole);
void show_number(std::string_view text);  // in the current base when the entry is decimal
void show_message(std::string_view text);
void set_sign_cell(int kind);  // 1 " ", 2 "-"
void show_status(int which);
void show_level(int level);

// Typed digits of another base become decimal before the entry is read or stored.
void convert_typed_digits();
long double entry_value();
// A decimal text becomes the finished entry and is shown.
void put_decimal_entry(const std::string& text);
void present_result(long double value);
void finish_entry();

}  // namespace calc
