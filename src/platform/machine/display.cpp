// Video modes and the palette the BIOS loads with them.
#include <string>

#include "platform/machine/machine.h"
#include "platform/machine/machine_private.h"
#include "platform/machine/trace.h"

namespace pc {

namespace {

// The EGA palette registers of the 16-colour modes: colour 6 is brown (DAC 20),
// 8-15 the bright half of the 64-colour set.
constexpr std::array<uint8_t, 16> EGA_PALETTE = {0,  1,  2,  3,  4,  5,  20, 7,
                                                 56, 57, 58, 59, 60, 61, 62, 63};

// The 64 EGA colours as the 16-colour modes load them into the DAC: bits 0-2 are
// 2/3 of blue, green, red, bits 3-5 add 1/3 of each.
Rgb6 ega_colour(int index) {
    auto component = [index](int primary_bit, int secondary_bit) {
        return uint8_t(((index >> primary_bit) & 1) * 42 + ((index >> secondary_bit) & 1) * 21);
    };
    return {component(2, 5), component(1, 4), component(0, 3)};
}

// One 24-entry hue circle of the 256-colour default DAC, through five levels
// from the weakest to the strongest component.
void hue_circle(std::array<Rgb6, 256>& dac, int first, const std::array<uint8_t, 5>& level) {
    int r = 0, g = 0, b = 4;
    auto put = [&](int i) { dac[first + i] = {level[r], level[g], level[b]}; };
    int i = 0;
    for (; r < 4; ++r) put(i++);  // blue to magenta
    for (; b > 0; --b) put(i++);  // magenta to red
    for (; g < 4; ++g) put(i++);  // red to yellow
    for (; r > 0; --r) put(i++);  // yellow to green
    for (; b < 4; ++b) put(i++);  // green to cyan
    for (; g > 0; --g) put(i++);  // cyan to blue
}

std::array<Rgb6, 256> sixteen_colour_dac() {
    std::array<Rgb6, 256> dac{};
    for (int i = 0; i < 256; ++i) dac[i] = ega_colour(i & 63);
    return dac;
}

// The default DAC of the 256-colour mode: the 16 standard colours, 16 greys, nine
// hue circles (three intensities by three saturations), 8 black.
std::array<Rgb6, 256> vga_256_colour_dac() {
    std::array<Rgb6, 256> dac{};
    for (int i = 0; i < 16; ++i) dac[i] = ega_colour(EGA_PALETTE[i]);
    constexpr std::array<uint8_t, 16> GREYS = {0,  5,  8,  11, 14, 17, 20, 24,
                                               28, 32, 36, 40, 45, 50, 56, 63};
    for (int i = 0; i < 16; ++i) dac[16 + i] = {GREYS[i], GREYS[i], GREYS[i]};
    constexpr std::array<std::array<uint8_t, 5>, 9> LEVELS = {{{0, 16, 31, 47, 63},
                                                               {31, 39, 47, 55, 63},
                                                               {45, 49, 54, 58, 63},
                                                               {0, 7, 14, 21, 28},
                                                               {14, 17, 21, 24, 28},
                                                               {20, 22, 24, 26, 28},
                                                               {0, 4, 8, 12, 16},
                                                               {8, 10, 12, 14, 16},
                                                               {11, 12, 13, 15, 16}}};
    for (int circle = 0; circle < 9; ++circle) hue_circle(dac, 32 + 24 * circle, LEVELS[circle]);
    return dac;
}

// A mode set on the machine's own screen is traced and moves the mouse ranges.
void mode_set(Display& display, const char* name, int width, int height) {
    display.touch();
    Machine* m = existing_machine();
    if (!m || &m->display != &display) return;
    mouse_mode_changed(m->mouse, display);
    trace(std::string("mode ") + name + " " + std::to_string(width) + "x" + std::to_string(height));
}

}  // namespace

void set_text_mode(Display& display) {
    display.mode = VideoMode::text;
    display.cells.fill(0x0720);
    display.cursor_column = 0;
    display.cursor_row = 0;
    display.cursor_visible = true;
    display.direct_colour = false;
    display.palette = EGA_PALETTE;
    display.dac = sixteen_colour_dac();
    mode_set(display, "text", TEXT_COLUMNS, TEXT_ROWS);
}

void set_graphics_mode(Display& display, int width, int height, bool direct_colour) {
    display.mode = VideoMode::graphics;
    display.width = width;
    display.height = height;
    display.shown_width = 0;
    display.pixels.assign(std::size_t(width) * height, 0);
    display.direct_colour = direct_colour;
    display.palette = EGA_PALETTE;
    display.dac = direct_colour ? vga_256_colour_dac() : sixteen_colour_dac();
    mode_set(display, "graphics", width, height);
}

}  // namespace pc
