#include "installer/critical_error.h"

#include <cctype>
#include <cstdlib>
#include <string>

#include "installer/copy_engine.h"
#include "installer/error_tables.h"
#include "installer/format.h"
#include "installer/install_flow.h"
#include "installer/progress_window.h"
#include "platform/console/console.h"
#include "platform/dos/errors.h"
#include "platform/machine/bios.h"
#include "platform/machine/key_words.h"
#include "textscreen/textscreen.h"

namespace installer {

namespace {

using textscreen::cell_pos;

constexpr uint16_t NOT_A_DISK_ERROR = 0x8000;
constexpr int LAST_ROW = 25;

struct ChoiceButton {
    std::string_view normal;
    std::string_view selected;
    int column;
};

constexpr int BUTTON_ROW = 15;
constexpr uint8_t NORMAL_LABEL = 0x1F, NORMAL_SHADOW = 0x30;
constexpr uint8_t SELECTED_LABEL = 0x2F, SELECTED_SHADOW = 0x38;
constexpr ChoiceButton BUTTONS[] = {
    {"  Abort   ", "\x10 Abort  \x11", 9},
    {"  Retry   ", "\x10 Retry  \x11", 29},
    {"  Ignore  ", "\x10 Ignore \x11", 49},
};
constexpr int BUTTON_COUNT = int(std::size(BUTTONS));

pc::BreakVector saved_break_vector;

void draw_button(int index, bool selected) {
    const ChoiceButton& button = BUTTONS[index];
    if (selected)
        draw_choice_button(button.selected, SELECTED_LABEL, SELECTED_SHADOW, button.column,
                           BUTTON_ROW);
    else
        draw_choice_button(button.normal, NORMAL_LABEL, NORMAL_SHADOW, button.column, BUTTON_ROW);
}

// There is no disk controller to reset behind a host folder; the next try simply
// looks again.
void reset_disk_system(int drive) {
    (void)drive;
}

std::string labelled(const char* label, std::string_view text) {
    return label + std::string(text);
}

void show_help_lines(const pc::ExtendedError& error) {
    const uint8_t attribute = 0x30;
    textscreen::put_text(labelled("Additional Info :", extended_error_text(error.code)),
                         cell_pos(2, 9), attribute);
    textscreen::put_text(labelled("Kind Of Error   :", error_class_text(error.error_class)),
                         cell_pos(2, 10), attribute);
    textscreen::put_text(labelled("Recovery Action :", error_action_text(error.action)),
                         cell_pos(2, 11), attribute);
    textscreen::put_text(labelled("Error Location  :", error_locus_text(error.locus)),
                         cell_pos(2, 12), attribute);
    textscreen::put_text("Press Arrow Keys To Select. . .", cell_pos(2, 14), attribute);
}

int choose_button() {
    int selection = HELP_ABORT;
    for (int i = 0; i < BUTTON_COUNT; ++i) draw_button(i, i == selection);
    while (true) {
        textscreen::key_flush();
        uint16_t key = textscreen::key_wait();
        if (key == pc::KEY_ESC) return HELP_ESC;
        if (key == pc::KEY_ENTER) return selection;
        if (key != pc::KEY_LEFT && key != pc::KEY_RIGHT) continue;
        draw_button(selection, false);
        int step = key == pc::KEY_LEFT ? BUTTON_COUNT - 1 : 1;
        selection = (selection + step) % BUTTON_COUNT;
        draw_button(selection, true);
    }
}

int answer_abort(int drive) {
    reset_disk_system(drive);
    go_to_window_end();
    return ANSWER_ABORT;
}

int answer_again(int drive, int answer) {
    reset_disk_system(drive);
    clear_field(MESSAGE_COLUMN, copy_window.message_row());
    pc::set_cursor_visible(false);
    return answer;
}

// The answer a key (or a help-box choice) gives; -1 for none.
int answer_for(char key, int drive) {
    switch (std::tolower(static_cast<unsigned char>(key))) {
        case 'a':
            return answer_abort(drive);
        case 'r':
            return answer_again(drive, ANSWER_RETRY);
        case 'i':
            return answer_again(drive, ANSWER_IGNORE);
        default:
            return -1;
    }
}

constexpr char HELP_CHOICE_KEYS[] = {'a', 'r', 'i'};

void restore_break_vector() {
    pc::set_ctrl_break_vector(saved_break_vector);
}

}  // namespace

void break_vector_off() {
    saved_break_vector = pc::ctrl_break_vector();
    pc::set_ctrl_break_vector([] {});
}

void installer_exit() {
    discard_partial_copy();
    restore_break_vector();
    pc::gotoxy(1, LAST_ROW);
}

void ctrl_c_handler() {
    pc::set_cursor_visible(true);
    pc::gotoxy(1, LAST_ROW);
    restore_break_vector();
    std::exit(EXIT_NOT_INSTALLED);
}

void install_copy_handlers() {
    pc::set_critical_error_handler(critical_error_handler);
    pc::set_ctrl_c_handler(ctrl_c_handler);
}

pc::CriticalAnswer critical_error_handler(uint16_t error_word, uint16_t code) {
    if (error_word & NOT_A_DISK_ERROR) {
        pc::gotoxy(MESSAGE_COLUMN, copy_window.message_row());
        pc::cputs("Device Error !");
        go_to_window_end();
        return pc::CriticalAnswer::ignore;
    }
    int drive = error_word & 0xFF;
    std::string message =
        format_text("Error: %s on drive %c: (A)bort (R)etry (I)gnore (H)elp:",
                    std::string(critical_error_text(uint8_t(code & 0xFF))).c_str(), 'A' + drive);
    return pc::CriticalAnswer(error_prompt(message, drive));
}

int error_prompt(std::string_view message, int drive) {
    clear_field(MESSAGE_COLUMN, copy_window.message_row());
    pc::cputs(message);
    pc::set_cursor_visible(true);
    while (true) {
        textscreen::key_flush();
        char key = char(pc::dos_getch());
        if (std::tolower(static_cast<unsigned char>(key)) == 'h') {
            int choice = system_message_help();
            if (choice < 0 || choice >= BUTTON_COUNT) continue;
            key = HELP_CHOICE_KEYS[choice];
        }
        int answer = answer_for(key, drive);
        if (answer >= 0) return answer;
    }
}

int system_message_help() {
    pc::ExtendedError error = pc::dos_extended_error();
    if (error.code == pc::DOS_NO_ERROR) return HELP_RETRY;
    textscreen::text_video_init();
    textscreen::open_box(cell_pos(1, 8), cell_pos(77, 17), 0x3F);
    textscreen::put_text("   System Message Help   ", cell_pos(26, 8), 0xCF);
    show_help_lines(error);
    pc::set_cursor_visible(false);
    int choice = choose_button();
    pc::set_cursor_visible(true);
    textscreen::close_box();
    return choice;
}

void draw_choice_button(std::string_view label, uint8_t label_attribute, uint8_t shadow_attribute,
                        int column, int row) {
    textscreen::put_text(label, cell_pos(column, row), label_attribute);
    int length = int(label.size());
    textscreen::put_cell(cell_pos(column + length, row), shadow_attribute, 0xDC);
    for (int c = column + 1; c <= column + length; ++c)
        textscreen::put_cell(cell_pos(c, row + 1), shadow_attribute, 0xDF);
}

}  // namespace installer
