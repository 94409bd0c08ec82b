// A test-only program that drives the platform from its arguments, one command
// each, in order, so that system tests can check the headless backend end to end:
//   print:TEXT   cputs:TEXT   attr:HEX   goto:X,Y      console output
//   keys:N       getch:N                              read keys, print them
//   presses:N    pointer:ID   graphics                mouse and video
//   time   delay:MS   beep:HZ                         the clock
//   exec PROGRAM ARG... --                            a child program
//   exit:N                                            terminate
#include <cstdlib>
#include <string>
#include <vector>

#include "platform/backend/start.h"
#include "platform/console/console.h"
#include "platform/dos/exec.h"
#include "platform/machine/bios.h"
#include "platform/machine/machine.h"
#include "platform/mouse/driver.h"

namespace {

int number(const std::string& text, int base = 10) {
    return int(std::strtol(text.c_str(), nullptr, base));
}

void read_keys(int count) {
    for (int i = 0; i < count; ++i) pc::con_printf("%04X\n", pc::bios_read_key());
}

void read_characters(int count) {
    for (int i = 0; i < count; ++i) pc::con_printf("%d\n", pc::dos_getch());
}

void report_presses(int count) {
    pc::mouse_reset();
    while (count > 0) {
        int buttons, x, y, found = 0;
        for (int button = 0; button < 2; ++button) {
            if (pc::mouse_presses(button, buttons, x, y) > 0) {
                pc::con_printf("press %d %d %d\n", button, x, y);
                ++found;
            }
        }
        if (found == 0) pc::idle();
        count -= found;
    }
}

// A black 16 x 16 square with a white centre, hot spot in its middle.
void show_pointer(int shape_id) {
    std::array<uint16_t, 32> masks{};
    for (int row = 6; row < 10; ++row) masks[16 + row] = 0x03C0;
    pc::mouse_reset();
    pc::mouse_set_shape(8, 8, masks, shape_id);
    pc::mouse_show();
}

// Vertical bands of the 16 colours, 40 pixels wide.
void graphics_screen() {
    pc::Display& display = pc::machine().display;
    pc::set_graphics_mode(display, 640, 480);
    for (int y = 0; y < 480; ++y) {
        for (int x = 0; x < 640; ++x) display.pixels[y * 640 + x] = uint8_t((x / 40) % 16);
    }
    display.touch();
}

// Runs "exec PROGRAM ARG... --" starting at args[at]; returns the index after it.
std::size_t run_child(const std::vector<std::string>& args, std::size_t at) {
    std::string program = args.at(at + 1);
    std::vector<std::string> child_args = {program};
    for (at += 2; at < args.size() && args[at] != "--"; ++at) child_args.push_back(args[at]);
    std::string error;
    int code = pc::dos_exec(program, child_args, error);
    if (code < 0) {
        pc::con_printf("exec failed: %s\n", error.c_str());
    } else {
        pc::con_printf("child %d\n", code);
    }
    return at + 1;
}

void run(const std::string& name, const std::string& value) {
    if (name == "print") pc::con_write(value + "\n");
    if (name == "cputs") pc::cputs(value);
    if (name == "attr") pc::textattr(number(value, 16));
    if (name == "goto") pc::gotoxy(number(value), number(value.substr(value.find(',') + 1)));
    if (name == "keys") read_keys(number(value));
    if (name == "getch") read_characters(number(value));
    if (name == "presses") report_presses(number(value));
    if (name == "pointer") show_pointer(number(value));
    if (name == "graphics") graphics_screen();
    if (name == "time") pc::con_printf("time %llu\n", (unsigned long long)pc::now_ms());
    if (name == "delay") pc::delay(number(value));
    if (name == "beep") pc::beep(number(value), 100);
    if (name == "exit") pc::terminate(number(value));
}

}  // namespace

int main(int argc, char** argv) {
    pc::start_program("probe", argc, argv);
    std::vector<std::string> args(argv + 1, argv + argc);
    for (std::size_t at = 0; at < args.size();) {
        if (args[at] == "exec") {
            at = run_child(args, at);
            continue;
        }
        std::size_t colon = args[at].find(':');
        run(args[at].substr(0, colon),
            colon == std::string::npos ? "" : args[at].substr(colon + 1));
        ++at;
    }
    return 0;
}
