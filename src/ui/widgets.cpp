#include "ui/widgets.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <initializer_list>
#include <optional>
#include <string>

#include "platform/gfx/graphics.h"
#include "platform/machine/machine.h"
#include "ui/colours.h"
#include "ui/input.h"
#include "ui/pasted_number.h"
#include "ui/saved_area.h"

namespace ui {

int16_t keep_pointer_hidden = 0;

namespace {

constexpr Colour SHADOW = DIM_GREY;
constexpr Colour HIGHLIGHT = LIGHT_GREY;

int face_of(uint8_t colour) {
    return colour & 0x0F;
}
int text_of(uint8_t colour) {
    return colour >> 4;
}

// Runs a drawing with the pointer hidden, then shows it again if it was shown.
template <typename Draw>
void hidden(Draw draw) {
    bool was_visible = mouse.visible();
    mouse.hide();
    draw();
    if (was_visible) mouse.show();
}

void show_pointer_unless_kept_hidden() {
    if (!keep_pointer_hidden) mouse.show();
}

void filled_outlined_box(int left, int top, int right, int bottom, uint8_t colour) {
    gfx::setfillstyle(gfx::SOLID_FILL, face_of(colour));
    gfx::setcolor(BLACK);
    gfx::bar3d(left, top, right, bottom, 0, 0);
}

void lines(int colour, std::initializer_list<std::array<int, 4>> segments) {
    gfx::setcolor(colour);
    for (const auto& s : segments) gfx::line(s[0], s[1], s[2], s[3]);
}

void fill_black(int left, int top, int right, int bottom) {
    gfx::setfillstyle(gfx::SOLID_FILL, BLACK);
    gfx::bar(left, top, right, bottom);
}

// The one popup open at a time: what it covers and the text style before it.
std::optional<SavedArea> popup_area;
gfx::textsettingstype popup_text{};

}  // namespace

void draw_panel(int left, int top, int right, int bottom, uint8_t colour) {
    filled_outlined_box(left, top, right, bottom, colour);
    lines(SHADOW, {{left + 1, bottom - 1, right - 1, bottom - 1},
                   {right - 1, top + 1, right - 1, bottom - 1},
                   {left + 1, bottom - 2, right - 2, bottom - 2},
                   {right - 2, top + 1, right - 2, bottom - 1}});
    lines(HIGHLIGHT, {{left + 1, top + 1, right - 1, top + 1},
                      {left + 1, top + 1, left + 1, bottom - 1},
                      {left + 1, top + 2, right - 2, top + 2},
                      {left + 2, top + 1, left + 2, bottom - 1}});
    gfx::setcolor(text_of(colour));
    gfx::settextjustify(gfx::LEFT_TEXT, gfx::TOP_TEXT);
}

void draw_button(int left, int top, int right, int bottom, int state, std::string_view label,
                 uint8_t colour, int underline) {
    if (state != 0 && state != 1) return;
    int w = gfx::textwidth(label);
    int m = gfx::textwidth("H");
    int h = gfx::textheight("H");
    int x, y;
    if (state == 0) {
        draw_panel(left, top, right, bottom, colour);
        x = (left + right - w) / 2;
        y = (top + bottom) / 2;
    } else {
        filled_outlined_box(left, top, right, bottom, colour);
        lines(SHADOW,
              {{left + 1, top + 1, right - 1, top + 1}, {left + 1, top + 1, left + 1, bottom - 1}});
        x = (left + right + 2 - w) / 2;
        y = (top + bottom + 2) / 2;
    }
    gfx::setcolor(text_of(colour));
    gfx::settextjustify(gfx::LEFT_TEXT, gfx::CENTER_TEXT);
    gfx::outtextxy(x, y, label);
    gfx::setcolor(BLACK);
    if (underline > 0) gfx::line(x + (underline - 1) * m, y + h / 2, x + underline * m, y + h / 2);
}

Press press_button(int left, int top, int right, int bottom, std::string_view label, uint8_t colour,
                   int underline) {
    mouse.read_state();
    if (!mouse.in_area(left, top, right, bottom)) return Press::missed;
    auto draw = [&](int state) {
        hidden([&] { draw_button(left, top, right, bottom, state, label, colour, underline); });
    };
    draw(1);
    bool shown_pressed = true;
    while (mouse.releases(0) == 0) {
        mouse.read_state();
        bool inside = mouse.in_area(left, top, right, bottom);
        if (inside != shown_pressed) {
            draw(inside ? 1 : 0);
            shown_pressed = inside;
        }
    }
    draw(0);
    mouse.read_state();
    return mouse.in_area(left, top, right, bottom) ? Press::clicked : Press::released_outside;
}

int open_popup(int left, int top, int right, int bottom, uint8_t colour) {
    gfx::gettextsettings(popup_text);
    mouse.hide();
    popup_area = SavedArea::save(left, top, right, bottom);
    if (!popup_area) return 0;
    draw_panel(left, top, right, bottom, colour);
    show_pointer_unless_kept_hidden();
    return 1;
}

// The saved image goes back where it was taken, which is (left, top) for every caller.
void close_popup(int, int) {
    mouse.hide();
    if (popup_area) popup_area->restore();
    popup_area.reset();
    gfx::settextstyle(popup_text.font, popup_text.direction, popup_text.charsize);
    show_pointer_unless_kept_hidden();
}

bool message_box(std::string_view text) {
    mouse.hide();
    const std::optional<SavedArea> band = SavedArea::save(20, 220, 620, 260);
    if (!band) {
        mouse.show();
        return false;
    }
    gfx::settextstyle(gfx::SMALL_FONT, gfx::HORIZ_DIR, 5);
    draw_panel(20, 220, 620, 260, panel_colour(BLACK, YELLOW));
    gfx::setcolor(LIGHT_BLUE);
    gfx::outtextxy(30, 230, text);
    mouse.show();
    const bool cancelled = wait_click_or_key() == 1;
    mouse.hide();
    band->restore();
    mouse.show();
    return cancelled;
}

namespace {

constexpr int ESC = 0x1B;
constexpr int ENTER = 0x0D;
constexpr int BACKSPACE = 0x08;

void clear_field(int x, int y, int right) {
    hidden([&] { fill_black(x, y + 1, right, y + 15); });
}

void write_field(int x, int y, const std::string& text) {
    hidden([&] { gfx::outtextxy(x, y, text); });
}

// Digits keyed into the integer field; one that no longer fits in 32 bits saturates.
int32_t integer_value(const std::string& digits) {
    errno = 0;
    long long value = std::strtoll(digits.c_str(), nullptr, 10);
    return value > INT32_MAX || errno == ERANGE ? INT32_MAX : int32_t(value);
}

// The clipboard for a field (Shift+Ins, Ctrl+V): the plain number, when it is made
// only of the allowed characters.
std::optional<std::string> pasted_number(std::string_view allowed) {
    std::optional<std::string> plain = plain_number_text(pc::clipboard(), user_number_format());
    if (!plain || plain->empty() || plain->find_first_not_of(allowed) != std::string::npos)
        return std::nullopt;
    return plain;
}

// Pastes into the integer field within its limit; false when refused.
bool paste_digits(std::string& digits, std::size_t limit) {
    const std::optional<std::string> plain = pasted_number("0123456789");
    if (!plain || digits.size() + plain->size() > limit) return false;
    digits += *plain;
    return true;
}

// Pastes into the real field (a sign cell, then the number) within its limit: a sign
// only at the start of an empty field, one point in all. False when refused.
bool paste_real(std::string& text, std::size_t limit) {
    std::optional<std::string> plain = pasted_number("0123456789.-");
    if (!plain) return false;
    const std::size_t held = text.size() - 1;
    const bool negative = plain->front() == '-';
    if (negative) plain->erase(0, 1);
    const auto points =
        std::count(text.begin(), text.end(), '.') + std::count(plain->begin(), plain->end(), '.');
    if (plain->empty() || held + plain->size() > limit || points > 1 ||
        plain->find('-') != std::string::npos || (negative && held > 0))
        return false;
    if (negative) text[0] = '-';
    text += *plain;
    return true;
}

}  // namespace

int32_t prompt_integer(int x, int y) {
    constexpr std::size_t LIMIT = 16;
    for (;;) {
        std::string digits;
        clear_field(x, y, x + 40);
        int key;
        while ((key = get_field_key()) != ESC && key != ENTER) {
            if (key == PASTE_KEY) {
                if (paste_digits(digits, LIMIT))
                    write_field(x, y, digits);
                else
                    error_beep();
            } else if (key == BACKSPACE && !digits.empty()) {
                int old_length = int(digits.size());
                digits.pop_back();
                clear_field(x, y, x + 8 * old_length);
                write_field(x, y, digits);
            } else if (digits.size() >= LIMIT) {
                error_beep();
            } else if (key >= '0' && key <= '9') {
                digits += char(key);
                write_field(x, y, digits);
            } else {
                error_beep();
            }
        }
        if (digits.size() >= LIMIT) error_beep();  // a full field beeps even for Enter and Esc
        if (key == ESC) return -1;
        if (!digits.empty()) return integer_value(digits);
    }
}

std::optional<long double> prompt_real(int x, int y) {
    constexpr std::size_t LIMIT = 20;
    for (;;) {
        std::string text = " ";  // the sign cell, then the number
        clear_field(x, y, x + 40);
        int key;
        while ((key = get_field_key()) != ESC && key != ENTER) {
            std::size_t held = text.size() - 1;
            if (key == PASTE_KEY) {
                if (paste_real(text, LIMIT)) {
                    clear_field(x, y, x + 8 * int(text.size()));
                    write_field(x, y, text);
                } else {
                    error_beep();
                }
            } else if (key == BACKSPACE && held > 0) {
                int old_length = int(text.size());
                text.pop_back();
                if (text.size() == 1) text[0] = ' ';
                clear_field(x, y, x + 8 * old_length);
                write_field(x, y, text);
            } else if (held >= LIMIT) {
                error_beep();
            } else if ((key >= '0' && key <= '9') ||
                       (key == '.' && text.find('.') == std::string::npos)) {
                text += char(key);
                write_field(x, y, text);
            } else if (key == '-') {
                text[0] = text[0] == '-' ? ' ' : '-';
                hidden([&] { fill_black(x, y + 1, x + 20, y + 8); });
                write_field(x, y, text);
            } else {
                error_beep();
            }
        }
        if (text.size() - 1 >= LIMIT) error_beep();
        if (key == ESC) return std::nullopt;
        if (text.size() > 1) return std::strtold(text.c_str(), nullptr);
    }
}

int prompt_yes_no() {
    for (;;) {
        int key = get_key();
        if (key == ESC) return -1;
        if (key == 'N' || key == 'n') return 0;
        if (key == 'Y' || key == 'y') return 1;
        error_beep();
    }
}

void error_beep() {
    pc::beep(1000, 50);
    pc::beep(500, 10);
}

}  // namespace ui
