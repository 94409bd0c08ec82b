/*
 * Draws the viewer's text screen by two routes. Page rows and arrow cells go straight into the
 * display's cells, counted from 0; the status line, clearing and scrolling use console calls,
 * counted from 1 inside the current window. Window and attribute are shared console state:
 * enter_text_area() sets them, and functions that narrow the window put the text window back,
 * because scroll_text_up() and ask_line_number() count on finding it. Arrow cells are blanked
 * before a command and return with the next status line.
 */
#include "viewer/screen.h"

#include <array>

#include "platform/console/console.h"
#include "platform/machine/key_words.h"
#include "platform/machine/machine.h"
#include "textscreen/textscreen.h"
#include "viewer/text_row.h"

namespace viewer {

namespace {

using textscreen::cell_pos;

constexpr uint8_t TEXT_ATTRIBUTE = 0x1E;
constexpr uint8_t STATUS_ATTRIBUTE = 0x70;
constexpr uint8_t ARROW_ATTRIBUTE = 0x31;
constexpr uint8_t BLANK_ARROW_ATTRIBUTE = 0x11;
constexpr uint8_t READING_TITLE_ATTRIBUTE = 0x1C;
constexpr uint8_t HELP_ATTRIBUTE = 0x74;
constexpr uint8_t LINE_BOX_ATTRIBUTE = 0x4F;

constexpr int ARROW_ROW = 24;  // 0-based screen row of the arrow cells
constexpr uint8_t ARROW_LEFT = 0x1B, ARROW_UP = 0x18, ARROW_DOWN = 0x19, ARROW_RIGHT = 0x1A;

constexpr int LINE_DIGITS = 8;
constexpr int LINE_INPUT_COLUMN = 45, LINE_INPUT_ROW = 12;

constexpr std::string_view BANNER =
    "Scrollet For Quillet Ver 1.00. Reads the Quillet v1.00 manual.";
// Skips the 30 characters of the first sentence and the blank after it, so the notice starts at
// "Reads"; rewording that sentence needs a new offset.
constexpr std::string_view NOTICE = BANNER.substr(31);

struct HelpLine {
    int column, row;
    uint8_t attribute;
    std::string_view text;
};

constexpr auto HELP_LINES = std::to_array<HelpLine>({
    {22, 5, 0x75, "Scrollet For Quillet Ver 1.00"},
    {19, 6, 0x70, NOTICE},
    {20, 7, 0x72, "Help Screen -> Keyboard Commands"},
    {17, 9, 0x72, "Key             Purpose"},
    {17, 10, 0x71, " \x18               Moves One Line Up"},
    {17, 11, 0x71, " \x19               Moves One Line Down"},
    {17, 12, 0x71, " \x1B               Moves One Character Left"},
    {20, 13, 0x71, "              Moves One Character Right"},
    {17, 14, 0x71, " PGUP            Moves One Page Up"},
    {17, 15, 0x71, " PGDN            Moves One Page Down"},
    {17, 16, 0x71, " <CTRL>+<PGUP>   Moves To Beginning Of File"},
    {17, 17, 0x71, " <CTRL>+<PGDOWN> Moves To End Of File"},
    {17, 18, 0x71, " HOME            Moves To Column 0,Current Row"},
    {17, 19, 0x71, " END             Moves To Last Column,Current Row"},
    {17, 20, 0x71, " SPACE           Moves To User Specified Line"},
    {17, 21, 0x71, " ESCAPE          Returns To Quillet"},
});
// The right arrow of the help table, a cell of its own.
constexpr int HELP_RIGHT_ARROW_COLUMN = 18, HELP_RIGHT_ARROW_ROW = 13;
constexpr uint8_t HELP_KEY_ATTRIBUTE = 0x71;

// Page text, status arrows: written straight to the cells, attributes as they are
// (control codes show as their glyphs, as the bytes of the document are shown).
void put_video_cell(int column, int row, uint8_t attribute, uint8_t character) {
    // The attribute is the high byte: 0x1E with 'A' (0x41) is stored as 0x1E41.
    pc::machine().display.cell(column, row) = uint16_t(attribute << 8 | character);
}

void put_video_row(int row, std::string_view text) {
    const auto characters = row_characters(text);
    for (int column = 0; column < SCREEN_COLUMNS; ++column) {
        put_video_cell(column, row, TEXT_ATTRIBUTE, characters[std::size_t(column)]);
    }
    pc::machine().display.touch();
}

void put_arrow_cells(uint8_t attribute, const std::array<uint8_t, 4>& characters) {
    put_video_cell(0, ARROW_ROW, attribute, characters[0]);
    put_video_cell(1, ARROW_ROW, attribute, characters[1]);
    put_video_cell(SCREEN_COLUMNS - 2, ARROW_ROW, attribute, characters[2]);
    put_video_cell(SCREEN_COLUMNS - 1, ARROW_ROW, attribute, characters[3]);
    pc::machine().display.touch();
}

void text_window() {
    // Rows 2 to 25 keep the status line out of reach of clearing and scrolling but take in the
    // arrow row.
    pc::window(1, 2, 80, 25);
}

bool status_drawn = false;

}  // namespace

std::string_view banner() {
    return BANNER;
}

void enter_text_area() {
    text_window();
    pc::textattr(TEXT_ATTRIBUTE);
    pc::set_cursor_visible(false);
}

void draw_status_line(const StatusFields& fields, bool with_arrows) {
    pc::textattr(STATUS_ATTRIBUTE);
    pc::window(1, 1, 80, 1);
    // Only the first draw clears the row; later ones write over the old text, and clreol() removes
    // what a longer one left.
    if (!status_drawn) pc::clrscr();
    status_drawn = true;
    pc::gotoxy(1, 1);
    pc::cputs(status_text(fields));
    pc::clreol();
    pc::textattr(TEXT_ATTRIBUTE);
    text_window();
    if (with_arrows)
        put_arrow_cells(ARROW_ATTRIBUTE, {ARROW_LEFT, ARROW_UP, ARROW_DOWN, ARROW_RIGHT});
}

void blank_arrows(bool with_arrows) {
    if (with_arrows) put_arrow_cells(BLANK_ARROW_ATTRIBUTE, {' ', ' ', ' ', ' '});
    pc::textattr(TEXT_ATTRIBUTE);
}

void clear_text_area() {
    text_window();
    pc::textattr(TEXT_ATTRIBUTE);
    pc::clrscr();
}

void write_text_row(int text_row, std::string_view text) {
    put_video_row(text_row, text);
}

// Deleting the window's first row also pulls the arrow row up to screen row 23, where last_row
// then covers all 80 cells of it. The arrows have to be drawn again afterwards.
void scroll_text_up(std::string_view last_row) {
    pc::gotoxy(1, 1);
    pc::delline();
    put_video_row(int(ARROW_ROW) - 1, last_row);
}

void scroll_text_down(std::string_view first_row) {
    // The arrow row stays where it is.
    pc::window(1, 2, 80, 24);
    pc::gotoxy(1, 1);
    // With row 25 outside the window, the last text row drops off at row 24 instead of moving onto
    // the arrows.
    pc::insline();
    text_window();
    put_video_row(1, first_row);
}

void open_reading_box() {
    textscreen::open_box(cell_pos(4, 10), cell_pos(76, 15), TEXT_ATTRIBUTE);
    textscreen::put_text(BANNER, cell_pos(6, 12), READING_TITLE_ATTRIBUTE);
    textscreen::put_text("Please Wait, Reading File. . .", cell_pos(8, 13), TEXT_ATTRIBUTE);
    pc::set_cursor_visible(false);
}

void show_help() {
    textscreen::open_box(cell_pos(14, 2), cell_pos(66, 24), HELP_ATTRIBUTE);
    for (const HelpLine& line : HELP_LINES) {
        textscreen::put_text(line.text, cell_pos(line.column, line.row), line.attribute);
    }
    textscreen::put_cell(cell_pos(HELP_RIGHT_ARROW_COLUMN, HELP_RIGHT_ARROW_ROW),
                         HELP_KEY_ATTRIBUTE, ARROW_RIGHT);
    // Drops keys typed ahead, or one of them would close the help before it could be read.
    textscreen::key_flush();
    textscreen::key_wait();
    textscreen::close_box();
}

std::optional<int64_t> ask_line_number() {
    textscreen::open_box(cell_pos(20, 10), cell_pos(60, 14), LINE_BOX_ATTRIBUTE);
    textscreen::put_text("Enter the line number :", cell_pos(22, 12), LINE_BOX_ATTRIBUTE);
    // The text window starts on the second screen row: its row 12 is screen row 12
    // counted from 0.
    const auto place_cursor = [](int digits) {
        // Window columns count from 1 and cell columns from 0, hence the + 1: with no digits,
        // window column 46 is cell column 45.
        pc::gotoxy(LINE_INPUT_COLUMN + digits + 1, LINE_INPUT_ROW);
    };
    place_cursor(0);
    pc::set_cursor_visible(true);

    // Enter with no digit typed gives 0; only Esc gives nothing.
    std::optional<int64_t> number = 0;
    // Ends by itself after the eighth digit, so the largest result is 99999999. Typing 4 then 2
    // gives 0 * 10 + 4 = 4, then 4 * 10 + 2 = 42.
    for (int digits = 0; digits < LINE_DIGITS;) {
        const uint16_t key = textscreen::key_wait();
        if (key == pc::KEY_ESC) {
            number.reset();
            break;
        }
        if (key == pc::KEY_ENTER) break;
        const char character = char(key & 0xFF);
        // Other keys, Backspace included, are ignored: a typed digit can be taken back only by
        // Esc, which gives up the entry.
        if (character < '0' || character > '9') continue;
        textscreen::put_cell(cell_pos(LINE_INPUT_COLUMN + digits, LINE_INPUT_ROW),
                             LINE_BOX_ATTRIBUTE, uint8_t(character));
        *number = *number * 10 + (character - '0');
        place_cursor(++digits);
    }
    pc::set_cursor_visible(false);
    textscreen::close_box();
    return number;
}

}  // namespace viewer
