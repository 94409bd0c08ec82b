/*
 * Holds the dialogs around the copy: the processor warning and the destination prompt before it,
 * the success box or failure report after it. Boxes are drawn with 0-based cell positions, while
 * the cursor is placed with 1-based console coordinates, so the two differ by one for the same
 * spot. ask_destination closes its box on Esc but leaves it open on Enter, and the caller then
 * closes it. The typed text should pass through with_home_folder before it is used as a
 * destination.
 */
#include "installer/install_flow.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>

#include "installer/copy_engine.h"
#include "installer/dos_names.h"
#include "installer/format.h"
#include "installer/texts.h"
#include "platform/console/console.h"
#include "platform/dos/paths.h"
#include "platform/machine/cp437.h"
#include "platform/machine/key_words.h"
#include "textscreen/textscreen.h"

namespace installer {

namespace {

using textscreen::cell_pos;

// Typing starts at console column 20, so 45 characters end at column 64 and the cursor rests at
// 65, just inside the box's right edge at cell 65 (column 66).
constexpr std::size_t DESTINATION_LIMIT = 45;
constexpr uint8_t BOX_TITLE = 0x1F, BOX_TEXT = 0x1E;

// Holds a bare pointer, so text built at run time must outlive the fill_box call.
struct BoxLine {
    int column, row;
    uint8_t attribute;
    const char* text;
};

void fill_box(std::initializer_list<BoxLine> lines) {
    for (const BoxLine& line : lines)
        textscreen::put_text(line.text, cell_pos(line.column, line.row), line.attribute);
}

struct ResultMessage {
    int result;
    const char* message;
};

// A result without a row here gets the numbered message of result_message.
constexpr ResultMessage RESULT_MESSAGES[] = {
    {COPY_NO_BUFFER, "Error :Out Of Memory For Buffer\n"},
    {COPY_SOURCE_MISSING, "Error :Program File Not Found. Get Original Copy\n"},
    {COPY_NO_SPACE, "Error :Not Enough Free Space On Destination Drive\n"},
    {COPY_CANNOT_CREATE, "Error :Unable To Create Destination File\n"},
    {COPY_ATTRIBUTES, "Error :Unable To Set File Attributes\n"},
    {COPY_ONTO_ITSELF, "Error :Cannot Copy File Onto Itself\n"},
};

bool is_modern(int cpu) {
    return cpu == 286 || cpu == 386 || cpu == 486;
}

// Printing the blank moves the cursor on again, hence the second step back.
void erase_last_character() {
    pc::gotoxy(pc::wherex() - 1, pc::wherey());
    pc::cputs(" ");
    pc::gotoxy(pc::wherex() - 1, pc::wherey());
}

// The folder a user's shell should change to, as the host names it.
std::string host_folder_of(const std::string& destination) {
    // Falls back to the destination as typed when it has no host path.
    std::optional<pc::HostPath> host = pc::dos_resolve(destination);
    return host ? pc::utf8_to_cp437(host->path) : destination;
}

std::string home_folder() {
    const char* home = std::getenv("HOME");
    // An empty HOME counts as unset; the user database is asked next, and an empty result means
    // that no home was found.
    if (home && *home) return home;
    const passwd* user = getpwuid(getuid());
    return user && user->pw_dir ? user->pw_dir : "";
}

}  // namespace

bool processor_accepted() {
    int cpu = textscreen::detect_cpu();
    if (is_modern(cpu)) return true;
    // Kept in a variable because the box line below points into it. The number completes "80": 86
    // reads as 8086, 186 as 80186.
    std::string warning =
        format_text("Warning !! This computer is equipped with an 80%d processor. ", cpu);
    textscreen::open_box(cell_pos(5, 10), cell_pos(75, 17), 0x4F);
    fill_box({{25, 11, 0x4E, TITLE_LINE},
              {22, 12, 0x4E, BANNER_LINE},
              {13, 13, 0x4F, warning.c_str()},
              {21, 14, 0x4F, "Quillet Ver 1.00 can only run on an 80286"},
              {15, 15, 0x4F, "or better processor. Do you want to continue ? [Y/N] :"}});
    // The question starts at cell 15 and is 54 characters long, so the cursor lands at cell 69,
    // right behind the colon.
    pc::gotoxy(70, 16);
    uint16_t key = textscreen::key_wait();
    textscreen::close_box();
    if (key == pc::KEY_ESC) return false;
    // The low byte of a key word is its character. Any key but Y or y declines.
    char answer = char(key & 0xFF);
    return answer == 'Y' || answer == 'y';
}

std::optional<std::string> ask_destination() {
    textscreen::open_box(cell_pos(15, 9), cell_pos(65, 16), BOX_TEXT);
    fill_box({{25, 10, BOX_TITLE, TITLE_LINE},
              {22, 11, BOX_TITLE, BANNER_LINE},
              {16, 13, BOX_TEXT, "Enter the DRIVE and DIRECTORY where you want to"},
              {16, 14, BOX_TEXT, "install Quillet Ver 1.00 to."},
              {16, 15, BOX_TEXT, "==>"}});
    pc::gotoxy(20, 16);
    pc::textattr(BOX_TEXT);
    std::string typed;
    while (true) {
        uint16_t key = textscreen::key_wait();
        if (key == pc::KEY_ESC) {
            textscreen::close_box();
            pc::gotoxy(1, 25);
            pc::con_write("Quillet v1.00 was NOT installed.\n");
            return std::nullopt;
        }
        if (key == pc::KEY_ENTER) return typed;
        // Left deletes like Backspace, as there is no editing inside the line. Both are handled
        // before the character filter, which would otherwise drop or type them.
        if (key == pc::KEY_BACKSPACE || key == pc::KEY_LEFT) {
            if (!typed.empty()) {
                typed.pop_back();
                erase_last_character();
            }
            continue;
        }
        char character = char(key & 0xFF);
        // The cast keeps characters from 80h up, which a signed char would make negative and so
        // less than 20h. A key without a character has a zero low byte and is dropped here.
        if (uint8_t(character) < 0x20 || typed.size() >= DESTINATION_LIMIT) continue;
        typed += character;
        pc::cputs(std::string(1, character));
    }
}

void show_success(const std::string& destination) {
    textscreen::open_box(cell_pos(15, 17), cell_pos(65, 23), BOX_TEXT);
    fill_box({{25, 18, BOX_TITLE, TITLE_LINE},
              {22, 19, BOX_TITLE, BANNER_LINE},
              {20, 21, BOX_TEXT, "Successfully installed Quillet Ver 1.00."},
              {20, 22, BOX_TEXT, "Type \"Quillet\" <ENTER> to start program !"}});
    // Named before the change of folder, which a relative destination depends on.
    std::string folder = host_folder_of(destination);
    PathParts parts = split_path(destination);
    // In DOS a change of directory does not change the current drive, so the drive is selected
    // separately.
    if (!parts.drive.empty()) pc::dos_set_current_drive(parts.drive.front());
    pc::dos_chdir(destination);
    pc::gotoxy(1, 25);
    pc::cputs("Change to the folder " + folder);
}

// Only "~" alone or before a separator is replaced: with the home "/home/u", "~/calc" becomes
// "/home/u/calc", but "~calc" stays as typed. Without a known home the tilde stays too.
std::string with_home_folder(const std::string& destination) {
    bool home_first = !destination.empty() && destination[0] == '~' &&
                      (destination.size() == 1 || destination[1] == '/' || destination[1] == '\\');
    std::string home = home_first ? home_folder() : "";
    return home.empty() ? destination : home + destination.substr(1);
}

// The numbered fallback keeps an unlisted result visible to the user instead of printing nothing.
std::string result_message(int result) {
    for (const ResultMessage& row : RESULT_MESSAGES)
        if (row.result == result) return row.message;
    return format_text("Error :Can't conclude installation of Quillet. (ERROR #%d)\n", result);
}

void report_failure(int result) {
    pc::gotoxy(1, 25);
    pc::con_write(std::string(TITLE_LINE) + "\n");
    pc::con_write("         " + std::string(BANNER_LINE) + "\n\n");
    pc::con_write(result_message(result));
    // The detail line appears only when the copy engine recorded a failure.
    if (const std::optional<CopyFailure>& failure = last_copy_failure())
        pc::con_write(pc::utf8_to_cp437(failure->path + ": " + failure->reason) + "\n");
    pc::con_write("Quillet v1.00 was NOT COMPLETELY installed.\n");
}

}  // namespace installer
