/*
 * Turns text into screen cells, each a character byte with the attribute above it, inside a
 * movable window. Both output routes, cputs and con_write, meet in write_text, which clamps the
 * cursor, feeds the bytes one by one to put_character, then touches the display once and mirrors
 * the text when output is redirected. The window and the attribute are shared by the writing,
 * clearing and scrolling routines, while the cursor lives in the Display, in 0-based screen cells.
 * The public calls take 1-based positions, those of gotoxy, wherex and wherey counted from the
 * window's corner.
 */
#include "platform/console/console.h"

#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <string>

#include "platform/machine/cp437.h"
#include "platform/machine/machine.h"

namespace pc {

namespace {

constexpr int BELL_HZ = 800;
constexpr int BELL_MS = 200;

// The text window in 0-based screen cells, edges included.
struct Window {
    int left = 0, top = 0, right = TEXT_COLUMNS - 1, bottom = TEXT_ROWS - 1;
};

Window text_window;
uint8_t attribute = 0x07;

Display& screen() {
    return machine().display;
}

// The attribute fills the high byte, so with 0x07 a blank is 0x0720; clearing thus paints the
// current background.
uint16_t blank() {
    return uint16_t(attribute << 8 | ' ');
}

// Redirected standard output gets the printed characters as plain UTF-8.
bool mirror_to_stdout() {
    // Tested once, on first use: redirecting the descriptor later in the run does not change the
    // answer.
    static bool mirror = !isatty(STDOUT_FILENO);
    return mirror;
}

void fill_row(Display& d, int row, int from, int to) {
    for (int column = from; column <= to; ++column) d.cell(column, row) = blank();
}

void copy_row(Display& d, int to_row, int from_row) {
    for (int column = text_window.left; column <= text_window.right; ++column) {
        d.cell(column, to_row) = d.cell(column, from_row);
    }
}

// Rows first..bottom of the window move up one; the bottom row is cleared.
void scroll_up_from(Display& d, int first) {
    // Runs downwards so that each row is read before it is overwritten. With first at the bottom
    // nothing moves and that row is just cleared.
    for (int row = first; row < text_window.bottom; ++row) copy_row(d, row, row + 1);
    fill_row(d, text_window.bottom, text_window.left, text_window.right);
}

// Rows first..bottom-1 move down one; row first is cleared.
void scroll_down_from(Display& d, int first) {
    // Runs upwards, because going down would copy row first over every row below it.
    for (int row = text_window.bottom; row > first; --row) copy_row(d, row, row - 1);
    fill_row(d, first, text_window.left, text_window.right);
}

// The cursor as the output routines use it: always inside the window.
void clamp_cursor(Display& d) {
    // std::clamp needs low <= high, which window() ensures by refusing crossed edges.
    d.cursor_column = std::clamp(d.cursor_column, text_window.left, text_window.right);
    d.cursor_row = std::clamp(d.cursor_row, text_window.top, text_window.bottom);
}

// Leaves the column alone; at the bottom the text moves up and the cursor stays on its row.
void line_feed(Display& d) {
    if (d.cursor_row < text_window.bottom) {
        ++d.cursor_row;
    } else {
        scroll_up_from(d, text_window.top);
    }
}

void put_character(Display& d, uint8_t c, bool newline_returns, std::string& mirrored) {
    switch (c) {
        case '\r':
            // Carriage return, backspace and bell act on the screen or speaker only and add
            // nothing to the mirrored text.
            d.cursor_column = text_window.left;
            return;
        case '\n':
            // Writing "ab\ncd" from the left edge puts the c two columns in for cputs, but back at
            // the left edge for con_write.
            if (newline_returns) d.cursor_column = text_window.left;
            line_feed(d);
            mirrored += '\n';
            return;
        case '\b':
            if (d.cursor_column > text_window.left) --d.cursor_column;
            return;
        case '\a':
            beep(BELL_HZ, BELL_MS);
            return;
        default:
            break;
    }
    d.cell(d.cursor_column, d.cursor_row) = uint16_t(attribute << 8 | c);
    // A zero byte is stored in the cell as it is, but mirrored as a space.
    append_utf8(mirrored, c == 0 ? U' ' : cp437_to_unicode(c));
    // Wraps as soon as the last column is filled, so a character in the bottom right cell scrolls
    // the window at once. The wrap is not mirrored, which keeps redirected lines whole.
    if (++d.cursor_column > text_window.right) {
        d.cursor_column = text_window.left;
        line_feed(d);
    }
}

void write_text(std::string_view text, bool newline_returns) {
    Display& d = screen();
    clamp_cursor(d);
    std::string mirrored;
    for (unsigned char c : text) put_character(d, c, newline_returns, mirrored);
    d.touch();
    if (mirror_to_stdout() && !mirrored.empty()) {
        std::fwrite(mirrored.data(), 1, mirrored.size(), stdout);
        // A redirected stream is normally block-buffered and would hold the text back without
        // this.
        std::fflush(stdout);
    }
}

// Formats in two passes, one to measure and one to write. vsnprintf uses up its va_list, so the
// measuring pass gets a copy. An empty result and a formatting error both give an empty string.
std::string format(const char* format, va_list args) {
    va_list copy;
    va_copy(copy, args);
    int size = std::vsnprintf(nullptr, 0, format, copy);
    va_end(copy);
    if (size <= 0) return {};
    // One byte extra for the terminating zero that vsnprintf writes: "abc" needs 4, and the resize
    // cuts it back to 3.
    std::string text(std::size_t(size) + 1, '\0');
    std::vsnprintf(text.data(), text.size(), format, args);
    text.resize(std::size_t(size));
    return text;
}

}  // namespace

void textmode_c80() {
    set_text_mode(screen());
    text_window = Window{};
    attribute = 0x07;
}

void window(int left, int top, int right, int bottom) {
    // Like the run-time library, a window that does not fit the screen is ignored.
    if (left < 1 || top < 1 || right > TEXT_COLUMNS || bottom > TEXT_ROWS || left > right ||
        top > bottom) {
        return;
    }
    // Must be stored before gotoxy, which works from the new edges: window(11, 6, 70, 20) gives
    // left 10 and top 5, and the cursor lands on cell (10, 5).
    text_window = {left - 1, top - 1, right - 1, bottom - 1};
    gotoxy(1, 1);
}

void textattr(int new_attribute) {
    attribute = uint8_t(new_attribute);
}

int gettextattr() {
    return attribute;
}

void gotoxy(int column, int row) {
    int x = text_window.left + column - 1;
    int y = text_window.top + row - 1;
    // A target outside the window is ignored and the cursor stays where it was.
    if (column < 1 || row < 1 || x > text_window.right || y > text_window.bottom) return;
    Display& d = screen();
    d.cursor_column = x;
    d.cursor_row = y;
    d.touch();
}

int wherex() {
    return screen().cursor_column - text_window.left + 1;
}

int wherey() {
    return screen().cursor_row - text_window.top + 1;
}

void clrscr() {
    Display& d = screen();
    for (int row = text_window.top; row <= text_window.bottom; ++row) {
        fill_row(d, row, text_window.left, text_window.right);
    }
    d.cursor_column = text_window.left;
    d.cursor_row = text_window.top;
    d.touch();
}

void clreol() {
    Display& d = screen();
    clamp_cursor(d);
    fill_row(d, d.cursor_row, d.cursor_column, text_window.right);
    d.touch();
}

void insline() {
    Display& d = screen();
    clamp_cursor(d);
    scroll_down_from(d, d.cursor_row);
    d.touch();
}

void delline() {
    Display& d = screen();
    clamp_cursor(d);
    scroll_up_from(d, d.cursor_row);
    d.touch();
}

void cputs(std::string_view text) {
    write_text(text, false);
}

void cprintf(const char* format_text, ...) {
    va_list args;
    va_start(args, format_text);
    std::string text = format(format_text, args);
    va_end(args);
    cputs(text);
}

void con_write(std::string_view text) {
    write_text(text, true);
}

void con_printf(const char* format_text, ...) {
    va_list args;
    va_start(args, format_text);
    std::string text = format(format_text, args);
    va_end(args);
    con_write(text);
}

void set_cursor_visible(bool visible) {
    Display& d = screen();
    d.cursor_visible = visible;
    d.touch();
}

}  // namespace pc
