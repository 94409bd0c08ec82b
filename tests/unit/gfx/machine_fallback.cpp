// Weak stand-ins for the machine services the graphics kernel uses, so that the
// kernel's tests link while the machine module is elsewhere. Any real definition
// takes precedence; each group drops out once the module's own source is present.
#include <memory>

#include "platform/backend/backend.h"
#include "platform/machine/machine.h"
#include "platform/machine/trace.h"

namespace pc {

#if !__has_include("platform/machine/machine.cpp")

namespace {

void default_colours(Display& display) {
    constexpr uint8_t EGA_DEFAULTS[16] = {0, 1, 2, 3, 4, 5, 20, 7, 56, 57, 58, 59, 60, 61, 62, 63};
    for (int i = 0; i < 16; ++i) display.palette[i] = EGA_DEFAULTS[i];
    for (int i = 0; i < 64; ++i) {
        auto level = [&](int high, int low) {
            return uint8_t((i >> high & 1) * 42 + (i >> low & 1) * 21);
        };
        display.dac[i] = {level(2, 5), level(1, 4), level(0, 3)};
    }
}

}  // namespace

__attribute__((weak)) Machine& machine() {
    static Machine instance;
    return instance;
}

__attribute__((weak)) void set_text_mode(Display& display) {
    display.mode = VideoMode::text;
    display.cells.fill(0x0720);
    display.cursor_column = display.cursor_row = 0;
    default_colours(display);
    display.touch();
}

__attribute__((weak)) void set_graphics_mode(Display& display, int width, int height,
                                             bool direct_colour) {
    display.mode = VideoMode::graphics;
    display.width = width;
    display.height = height;
    display.direct_colour = direct_colour;
    display.pixels.assign(std::size_t(width) * height, 0);
    default_colours(display);
    display.touch();
}

#endif

#if !__has_include("platform/machine/trace.cpp")

__attribute__((weak)) bool tracing() {
    return false;
}

__attribute__((weak)) void trace(std::string_view) {}

__attribute__((weak)) std::string trace_quote(std::string_view cp437) {
    return '"' + std::string(cp437) + '"';
}

#endif

}  // namespace pc
