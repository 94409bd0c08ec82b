#include "shell/shell.h"

#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "platform/backend/start.h"
#include "platform/console/console.h"
#include "platform/dos/paths.h"
#include "platform/machine/machine.h"
#include "platform/speech/speech.h"
#include "services/banner.h"
#include "services/exit.h"
#include "services/program_state.h"
#include "shell/command_line.h"
#include "shell/module_keys.h"
#include "shell/startup.h"
#include "textscreen/textscreen.h"

namespace shell {

namespace {

constexpr std::size_t SCREEN_BUFFER_BYTES = 4096;

// The user's screen as it was before the program started: cells and cursor.
struct SavedScreen {
    std::array<uint16_t, pc::TEXT_COLUMNS * pc::TEXT_ROWS> cells;
    int column, row;
};

SavedScreen save_dos_screen() {
    const pc::Display& display = pc::machine().display;
    return {display.cells, display.cursor_column, display.cursor_row};
}

void put_back_dos_screen(const SavedScreen& saved) {
    pc::Display& display = pc::machine().display;
    pc::set_text_mode(display);
    display.cells = saved.cells;
    display.cursor_column = saved.column;
    display.cursor_row = saved.row;
    display.touch();
}

// The start name in its DOS form, as DOS hands it to a program: the drive table always
// holds the program's own folder, so the name is a full path.
std::string dos_start_name() {
    std::error_code error;
    std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", error);
    return pc::dos_path_from_host(exe.string()).value_or(exe.filename().string());
}

// "D:\DIR" of the current drive, or "C:" when the current folder is on no mapped drive.
std::string dos_current_directory() {
    char drive = pc::dos_current_drive();
    if (drive == 0) return "C:";
    return std::string(1, drive) + ":" + pc::dos_current_directory(drive).value_or("\\");
}

bool screen_buffer_available() {
    const auto& memory = pc::machine().overrides.memory;
    return !memory || *memory >= static_cast<long long>(SCREEN_BUFFER_BYTES);
}

void print_test_header() {
    pc::clrscr();
    services::print_banner();
    pc::con_write("\nTESTS IN PROGRESS. . .\n");
    pc::con_write(std::string(22, '\xCD') + "\n");
}

// The processor check; false (with its lines) below an 80286.
bool check_processor() {
    pc::con_write("\nSeeking Processor type :");
    int cpu = textscreen::detect_cpu();
    pc::con_printf("80%d", cpu);
    if (cpu == 286 || cpu == 386 || cpu == 486) {
        report_success();
        return true;
    }
    pc::con_write("\n  Sorry, You must have at least an 80286 or better processor.\n");
    pc::con_printf("  An 80%d will not do !", cpu);
    report_failure();
    return false;
}

}  // namespace

int quillet_main(int argc, char** argv) {
    const bool usage_only = CommandLine({argv + 1, argv + argc}).wants_usage();
    pc::start_program("quillet", argc, argv,
                      usage_only ? pc::ScreenUse::prints_only : pc::ScreenUse::interactive);
    if (!usage_only) pc::start_speech();
    // Saved before the mode is set, which would clear it.
    SavedScreen saved = save_dos_screen();
    pc::textmode_c80();
    pc::textattr(7);
    if (!screen_buffer_available()) {
        services::print_banner();
        pc::con_write("Error - not enough memory for screen initialization\n");
        services::leave_screen_as_it_is(1);
    }
    print_test_header();
    services::program_directory = program_directory_of(dos_start_name(), dos_current_directory());
    CommandLine command_line(std::vector<std::string>(argv + 1, argv + argc));
    if (command_line.wants_usage()) {
        print_usage();
        services::leave_screen_as_it_is(0);
    }
    if (!check_processor()) services::leave_screen_as_it_is(1);
    install_module_keys();
    int result = shell_main(command_line);
    if (result == 1) services::leave_screen_as_it_is(1);
    put_back_dos_screen(saved);
    return result;
}

}  // namespace shell
