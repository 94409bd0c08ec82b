/*
 * Prints the copy window as ordinary console lines, then updates its fields in place.
 * draw_copy_window must run first: it stores the row below the window in copy_window, and the
 * field rows are counted upward from there. Text fields are written through the console cursor,
 * while the bar is written straight into screen cells. A field is either blanked before writing or
 * printed at a fixed width, so no end of a longer old value remains.
 */
#include "installer/progress_window.h"

#include <string>

#include "installer/copy_engine.h"
#include "installer/texts.h"
#include "platform/console/console.h"
#include "platform/dos/critical.h"
#include "platform/dos/paths.h"
#include "textscreen/textscreen.h"

namespace installer {

CopyWindowLayout copy_window;

namespace {

constexpr char ESC = 0x1B;
constexpr uint8_t BAR_EMPTY = 0xB0, BAR_FULL = 0xB2;
constexpr uint8_t BAR_EMPTY_ATTRIBUTE = 0x07, BAR_FULL_ATTRIBUTE = 0x0F;
// Enough to cover the 58 characters of the next-disk question.
constexpr int MESSAGE_BLANKS = 60;

// Widths of the columns between the window's inner borders.
constexpr int COLUMN_WIDTHS[] = {10, 22, 7, 16, 14};
constexpr int NAME_LABEL_WIDTH = 8;
// The five column widths add up to 69, and the four joints between them make 73; changing a width
// means changing this and the column constants in the header.
constexpr int INNER_WIDTH = 73;

std::string run(int count, char c) {
    return std::string(std::size_t(count), c);
}

// Also cuts text longer than the width, so a cell cannot push the border out.
std::string padded(std::string_view text, int width) {
    std::string cell(text);
    cell.resize(std::size_t(width), ' ');
    return cell;
}

// A rule across the five columns: left end, fill, joint, right end.
std::string column_rule(char left, char fill, char joint, char right) {
    std::string line(1, left);
    for (int i = 0; i < 5; ++i) line += run(COLUMN_WIDTHS[i], fill) + (i < 4 ? joint : right);
    return line;
}

std::string column_row(const std::string_view (&cells)[5]) {
    std::string line = "\xB3";
    for (int i = 0; i < 5; ++i) line += padded(cells[i], COLUMN_WIDTHS[i]) + "\xB3";
    return line;
}

std::string name_rule(char joint) {
    return "\xC6" + run(NAME_LABEL_WIDTH, '\xCD') + joint +
           run(INNER_WIDTH - NAME_LABEL_WIDTH - 1, '\xCD') + "\xB5";
}

std::string name_row(std::string_view label) {
    return "\xB3" + std::string(label) + "\xBA" + run(INNER_WIDTH - NAME_LABEL_WIDTH - 1, ' ') +
           "\xB3";
}

// One blank on both sides of the 20 bar cells fills the 22-wide column.
std::string empty_bar_cells() {
    return " " + run(BAR_CELLS, '\xB0') + " ";
}

// The order and number of these lines fix the row offsets in CopyWindowLayout: of the 14 lines the
// values are the 6th, the source the 9th, the destination the 11th and the message line the 13th.
void print_window_lines() {
    const std::string_view heads[5] = {"  ACTION  ", " PERCENTAGE COMPLETED ", "   %   ",
                                       " BYTES COPIED   ", " FREE SPACE   "};
    std::string bar = empty_bar_cells();
    const std::string_view values[5] = {" Reading", bar, " 0", "  0", " 0"};
    const std::string lines[] = {
        "\xD5" + run(INNER_WIDTH, '\xCD') + "\xB8",
        "\xB3" + padded("                 INSTALL -->  COPYING FILES . . .", INNER_WIDTH) + "\xB3",
        column_rule('\xC6', '\xCD', '\xD1', '\xB5'),
        column_row(heads),
        column_rule('\xC6', '\xCD', '\xD8', '\xB5'),
        column_row(values),
        column_rule('\xC3', '\xC4', '\xC1', '\xB4'),
        name_rule('\xCB'),
        name_row(" SOURCE:"),
        name_rule('\xCE'),
        name_row(" DEST  :"),
        name_rule('\xCA'),
        "\xB3" + run(INNER_WIDTH, ' ') + "\xB3",
        "\xD4" + run(INNER_WIDTH, '\xCD') + "\xBE",
    };
    for (const std::string& line : lines) pc::con_write(line + "\n");
}

// A name that does not fit its field shows its end.
std::string fitted(std::string_view name) {
    // Columns 12 to 74 give room for 63 characters. A name of 70 loses its first 10 and shows
    // "..." and the last 60, which keeps the file name in view.
    std::size_t room = std::size_t(FIELD_END_COLUMN - NAME_COLUMN + 1);
    if (name.size() <= room) return std::string(name);
    return "..." + std::string(name.substr(name.size() - (room - 3)));
}

void show_name(int row, std::string_view name) {
    clear_field(NAME_COLUMN, row);
    pc::cputs(fitted(name));
}

void show_bar(int cells, uint8_t character, uint8_t attribute) {
    // Cells count from 0 and console positions from 1, hence both subtractions.
    textscreen::CellPos start = textscreen::cell_pos(BAR_COLUMN - 1, copy_window.action_row() - 1);
    for (int i = 0; i < cells; ++i)
        textscreen::put_cell(textscreen::CellPos(start + i), attribute, character);
}

void show_message(std::string_view message) {
    clear_field(MESSAGE_COLUMN, copy_window.message_row());
    pc::cputs(message);
}

}  // namespace

void draw_copy_window() {
    pc::con_write("\n");
    pc::con_write(std::string(BANNER_LINE) + "\n");
    print_window_lines();
    // Read after printing, because the console may have scrolled and a row worked out from the
    // starting position would then be wrong.
    copy_window.bottom = pc::wherey();
}

void clear_field(int column, int row) {
    pc::gotoxy(column, row);
    // Stops at column 74, so the right border at 75 survives.
    pc::cputs(run(FIELD_END_COLUMN - column + 1, ' '));
    pc::gotoxy(column, row);
}

void go_to_window_end() {
    pc::gotoxy(1, copy_window.bottom);
}

void ProgressWindow::draw_window() {
    draw_copy_window();
}

void ProgressWindow::show_action(std::string_view action) {
    pc::gotoxy(ACTION_COLUMN, copy_window.action_row());
    pc::cputs(action);
}

void ProgressWindow::show_source(std::string_view source) {
    show_name(copy_window.source_row(), source);
}

void ProgressWindow::show_destination(std::string_view destination) {
    show_name(copy_window.destination_row(), destination);
}

void ProgressWindow::show_free_space(uint64_t bytes) {
    // Clearing to the window's edge is possible here because free space is the last column of its
    // row.
    clear_field(FREE_COLUMN, copy_window.action_row());
    pc::cprintf("%llu", static_cast<unsigned long long>(bytes));
}

// Lays the empty bar over the full one of the previous file; show_progress only adds full cells
// and cannot shorten the bar.
void ProgressWindow::show_start() {
    pc::gotoxy(PERCENT_COLUMN, copy_window.action_row());
    pc::cputs("  0%   ");
    show_bar(BAR_CELLS, BAR_EMPTY, BAR_EMPTY_ATTRIBUTE);
}

void ProgressWindow::show_progress(uint64_t copied, uint64_t size) {
    int64_t percent = progress_percent(copied, size);
    show_bar(progress_cells(percent), BAR_FULL, BAR_FULL_ATTRIBUTE);
    pc::gotoxy(BYTES_COLUMN, copy_window.action_row());
    // The fixed width overwrites all digits of the previous count without clearing the field,
    // which would wipe the free space to its right.
    pc::cprintf("%12llu", static_cast<unsigned long long>(copied));
    pc::gotoxy(PERCENT_COLUMN, copy_window.action_row());
    // Six digits and the sign fill the 7-wide column exactly.
    pc::cprintf("%6lld%%", static_cast<long long>(percent));
}

// Without the flag the percentage already on the screen stays, and just the bar is filled.
void ProgressWindow::show_complete(bool show_full_percentage) {
    if (show_full_percentage) {
        pc::gotoxy(PERCENT_COLUMN, copy_window.action_row());
        pc::cputs("  100% ");
    }
    show_bar(BAR_CELLS, BAR_FULL, BAR_FULL_ATTRIBUTE);
}

char ProgressWindow::ask_overwrite() {
    show_message("File Already Exists; (O)verwrite, (S)kip or Replace (A)ll ?");
    pc::set_cursor_visible(true);
    char answer = 0;
    // Starts from 0 so that at least one key is read; keys other than the three letters, in either
    // case, are ignored.
    while (answer != 'O' && answer != 'S' && answer != 'A')
        answer = pc::dos_upper(std::string(1, char(pc::dos_read_char())))[0];
    pc::set_cursor_visible(false);
    clear_field(MESSAGE_COLUMN, copy_window.message_row());
    return answer;
}

bool ProgressWindow::ask_next_disk() {
    show_message("Please insert next disk and press any key to continue. . .");
    pc::set_cursor_visible(true);
    int key = pc::dos_read_char();
    // The second byte must be taken here or the next question would read it as its answer. key
    // stays 0, so such a key counts as "any key".
    if (key == 0) pc::dos_read_char();  // the scan code of a key without a character
    if (key == ESC) return false;
    pc::gotoxy(MESSAGE_COLUMN, copy_window.message_row());
    pc::cputs(run(MESSAGE_BLANKS, ' '));
    return true;
}

void ProgressWindow::show_cursor(bool visible) {
    pc::set_cursor_visible(visible);
}

}  // namespace installer
