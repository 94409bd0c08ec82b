// Panels, 3-D buttons, popups, the message box, input fields and the error beep.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

namespace ui {

extern int16_t keep_pointer_hidden;

// What a left press did to a button: not on it, released on it, or taken off it
// and released elsewhere.
enum class Press { missed, clicked, released_outside };

// Which button of a table a left press is on, in table order.
struct TableClick {
    Press press = Press::missed;
    std::size_t index = 0;  // the button pressed, unless missed
};

void draw_panel(int left, int top, int right, int bottom, uint8_t colour);
// state 0 raised, 1 pressed; underline: 1-based label position, 0 none.
void draw_button(int left, int top, int right, int bottom, int state, std::string_view label,
                 uint8_t colour, int underline);
// Follows a left press that is on the button, drawn pressed while the pointer is on
// it, until the release.
Press press_button(int left, int top, int right, int bottom, std::string_view label, uint8_t colour,
                   int underline);
// The first button of rows (each with left, top, right, bottom, label and colour)
// that the press is on, followed to its release.
template <typename Row>
TableClick click_in_table(std::span<const Row> rows, int underline) {
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const Row& b = rows[i];
        const Press press =
            press_button(b.left, b.top, b.right, b.bottom, b.label, b.colour, underline);
        if (press != Press::missed) return {press, i};
    }
    return {};
}
int open_popup(int left, int top, int right, int bottom, uint8_t colour);
void close_popup(int left, int top);
// True when closed with the right button or Esc.
bool message_box(std::string_view text);
int32_t prompt_integer(int x, int y);
// Nothing after Esc.
std::optional<long double> prompt_real(int x, int y);
int prompt_yes_no();
void error_beep();

}  // namespace ui
