// A test-only program that opens the extended graph screen for its "/S:n" argument,
// loads the graph palette, draws a test pattern, prints the screen size, and then
// reports the first left press (as "press X Y") before a key closes the screen.
#include <cstdio>
#include <string>

#include "platform/backend/start.h"
#include "platform/machine/bios.h"
#include "platform/machine/machine.h"
#include "platform/mouse/driver.h"
#include "ui/video/extended_screen.h"

namespace {

int width_of(const std::string& argument) {
    constexpr int WIDTHS[] = {640, 800, 1024, 1280};
    if (argument.size() == 4 && argument.starts_with("/S:") && argument[3] >= '0' &&
        argument[3] <= '3') {
        return WIDTHS[argument[3] - '0'];
    }
    return 0;
}

// Bands of all 256 colours over the top half; a frame, the diagonals and a row of
// lines below.
void draw_pattern(ui::video::ScreenSize size) {
    int w = size.width, h = size.height;
    for (int x = 0; x < w; ++x) {
        ui::video::draw_line(x, 0, x, h / 2, uint8_t(x * 256 / w));
    }
    for (int y = h / 2 + 20; y < h; y += 40) ui::video::draw_line(0, y, w - 1, y, 130);
    ui::video::draw_line(0, 0, w - 1, h - 1, 200);
    ui::video::draw_line(w - 1, 0, 0, h - 1, 200);
    ui::video::draw_line(0, 0, w - 1, 0, 63);
    ui::video::draw_line(w - 1, 0, w - 1, h - 1, 63);
    ui::video::draw_line(w - 1, h - 1, 0, h - 1, 63);
    ui::video::draw_line(0, h - 1, 0, 0, 63);
}

void report_first_press() {
    int buttons = 0, x = 0, y = 0;
    while (pc::mouse_presses(0, buttons, x, y) == 0) pc::idle();
    std::printf("press %d %d\n", x, y);
}

}  // namespace

int main(int argc, char** argv) {
    pc::start_program("extended_screen", argc, argv);
    int width = argc == 2 ? width_of(argv[1]) : 0;
    if (width == 0) {
        std::fprintf(stderr, "usage: extended_screen /S:0|/S:1|/S:2|/S:3\n");
        return 2;
    }
    ui::video::ScreenSize size = ui::video::open_extended_screen(width);
    ui::video::load_palette_block(ui::video::build_palette(), 0, 256);
    std::printf("%dx%d\n", size.width, size.height);
    std::fflush(stdout);
    if (size.height > 0) draw_pattern(size);
    pc::mouse_reset();
    report_first_press();
    pc::bios_read_key();
    ui::video::close_extended_screen();
    return 0;
}
