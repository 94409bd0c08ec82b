#include "shell/startup.h"

#include <unistd.h>

#include <array>
#include <cctype>
#include <string>

#include "calc/screens/calculator.h"
#include "platform/console/console.h"
#include "platform/gfx/graphics.h"
#include "platform/machine/bios.h"
#include "platform/machine/machine.h"
#include "services/graphics_setup.h"
#include "services/launch.h"
#include "services/program_state.h"
#include "shell/module_keys.h"
#include "shell/title_menu.h"
#include "textscreen/textscreen.h"
#include "ui/break_handler.h"
#include "ui/input.h"

namespace shell {

namespace {

constexpr long long LOW_MEMORY_BYTES = 260000;

constexpr std::array<const char*, 5> FPU_NAMES = {"None", "8087", "80287", "80387",
                                                  "80487 (built-in)"};
constexpr std::array<const char*, 6> MOUSE_TYPE_NAMES = {"",       "Bus",  "Serial",
                                                         "InPort", "PS/2", "HP"};

void report_coprocessor() {
    pc::con_write("Seeking NPX/FPU :");
    pc::con_printf("%s", FPU_NAMES.at(textscreen::detect_fpu()));
    report_success();
}

bool adapter_accepted(int driver, int mode) {
    return driver == gfx::IBM8514 || (driver == gfx::VGA && mode == gfx::VGAHI);
}

bool report_adapter(const CommandLine& command_line) {
    pc::con_write("Seeking VGA-Entry :");
    if (command_line.has_switch("/H")) {
        pc::con_write("NOT APPLICABLE");
    } else {
        int driver = gfx::DETECT, mode = 0;
        gfx::detectgraph(driver, mode);
        if (!adapter_accepted(driver, mode)) {
            pc::con_write("\nSorry, you must have at least a colour VGA display adapter.");
            report_failure();
            if (!pc::screen_shows_graphics())
                pc::con_write(
                    "No graphical display was found; \"quillet /H\" reads the manual "
                    "in this terminal.\n");
            return false;
        }
        bool colour = (pc::bios_equipment_word() & 0x30) != 0x30;
        pc::con_printf("%s, %s", driver == gfx::IBM8514 ? "IBM8514" : "VGA",
                       colour ? "COLOUR" : "MONOCHROME");
    }
    report_success();
    return true;
}

void install_handlers() {
    pc::con_write("Installing Interrupt Handlers :");
    // Floating-point exceptions are masked on this processor, so none can reach us; an
    // ignored SIGFPE would instead hang on an integer trap, so it keeps its default.
    ui::install_break_handlers();
    report_success();
}

// The notice for a missing mouse driver; false when the user quits with Ctrl+Break.
bool no_mouse_notice() {
    pc::textattr(0x87);
    pc::cputs("No Mouse Driver Installed!");
    int column = pc::wherex();
    pc::textattr(0x0F);
    pc::cputs("\r\n   ATTENTION! - Some of the functions of Quillet v1.00\r\n");
    pc::cputs("   can ONLY be accessed with a mouse. By proceeding\r\n");
    pc::cputs("   without a mouse you may get frustrated not being able\r\n");
    pc::cputs("   to exploit all of Quillet v1.00's power! Press any\r\n");
    pc::cputs("   key to continue; <Ctrl>+<Brk> to quit to DOS. . .");
    pc::textattr(0x07);
    if (ui::get_key() == 0 && ui::break_quit_flag) {
        ui::break_quit_flag = 0;
        ui::remove_break_handlers();
        pc::cputs("\r\n");
        return false;
    }
    pc::cputs("\r\n");
    for (int line = 0; line < 5; ++line) {
        pc::gotoxy(1, pc::wherey() - 1);
        pc::clreol();
    }
    pc::gotoxy(column, pc::wherey() - 1);
    return true;
}

bool check_mouse() {
    pc::con_write("Checking for mouse :");
    if (ui::mouse.present()) {
        pc::con_printf("%s Mouse Driver on IRQ %d",
                       MOUSE_TYPE_NAMES.at(ui::mouse.driver_type() % MOUSE_TYPE_NAMES.size()),
                       ui::mouse.interrupt_line());
    } else if (!no_mouse_notice()) {
        return false;
    }
    report_success();
    return true;
}

long long free_memory_bytes() {
    const pc::MachineOverrides& overrides = pc::machine().overrides;
    if (overrides.memory) return *overrides.memory;
    return static_cast<long long>(sysconf(_SC_AVPHYS_PAGES)) * sysconf(_SC_PAGESIZE);
}

// The low-memory warning; false when the user answers N.
bool check_dos_memory() {
    long long free_bytes = free_memory_bytes();
    if (free_bytes >= LOW_MEMORY_BYTES) return true;
    pc::con_write("\nWARNING! :\n");
    pc::con_printf("You have only %lld Bytes DOS memory free. Quillet v1.00 might not be\n",
                   free_bytes);
    pc::con_write("able to function correctly. Do you still want to continue ? [Y/N] :");
    ui::flush_keyboard();
    int answer;
    do {
        answer = std::toupper(ui::get_key());
    } while (answer != 'Y' && answer != 'N');
    pc::con_write("\n");
    if (answer == 'N') ui::remove_break_handlers();
    return answer == 'Y';
}

void leave_graphics() {
    ui::mouse.hide();
    ui::mouse.deactivate();
    gfx::closegraph();
    ui::remove_break_handlers();
}

int run_calculator_only() {
    services::init_graphics();
    ui::mouse.standard_setup();
    calc::calculator();
    leave_graphics();
    return 0;
}

int run_viewer_only() {
    std::string error;
    if (!services::run_viewer(error)) {
        pc::con_printf("Error : %s\n", error.c_str());
        report_failure();
        ui::remove_break_handlers();
        return 1;
    }
    ui::remove_break_handlers();
    return 0;
}

}  // namespace

void report_success() {
    pc::con_write(" --> (Success)\n");
}

void report_failure() {
    pc::con_write(" --> (Failed)\n");
}

void print_usage() {
    constexpr std::array<const char*, 11> USAGE = {
        "\nSyntax:   Quillet [option [option...]]\n",
        " option is any of the following:\n",
        " /c         Bypasses initial menu\n",
        " /h         Displays the Users Manual\n",
        " /b         Use BIOS calls for help function's display.\n",
        " /?         Displays this help screen\n",
        " /s:mode    Mode for display\n",
        "  modes available :0 = 640x480\n",
        "                   1 = 800x600\n",
        "                   2 = 1024x768\n",
        "                   3 = 1280x1024\n"};
    for (const char* line : USAGE) pc::con_write(line);
}

int shell_main(const CommandLine& command_line) {
    services::manual_display_switch = "/B";
    report_coprocessor();
    if (!report_adapter(command_line)) return 1;
    install_handlers();
    if (!check_mouse()) return 0;
    bool known_switch = command_line.has_switch("/B");
    if (!known_switch) services::manual_display_switch.clear();
    if (!command_line.empty()) {
        if (command_line.has_switch("/H")) return run_viewer_only();
        if (int width = command_line.extended_width(); width != 0) {
            set_extended_graph_width(width);
            known_switch = true;
        }
        if (command_line.has_switch("/C")) return run_calculator_only();
        if (!known_switch) {
            print_usage();
            return 0;
        }
    }
    if (!check_dos_memory()) return 0;
    services::init_graphics();
    ui::mouse.standard_setup();
    draw_title_screen();
    ui::mouse.show();
    return title_menu();
}

}  // namespace shell
