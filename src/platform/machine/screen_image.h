// The screen as the monitor shows it: colour numbers through the palette and the
// DAC, the text screen drawn with the 8 x 16 font (640 x 400), the mouse pointer
// composited on top while it is shown, as the hardware cursor of a driver would be.
// A graphics picture is stretched to the display's shown width when it has one.
#pragma once

#include <cstdint>

#include "platform/machine/machine.h"
#include "platform/machine/png.h"

namespace pc {

// A 6-bit DAC component as 8 bits (63 is 255).
constexpr uint8_t dac_to_8bit(uint8_t value) {
    return uint8_t((value * 255 + 31) / 63);
}

RgbImage render_screen(const Display& display, const MouseDriver& mouse);
// The same into an image that keeps its buffer from frame to frame.
void render_screen(const Display& display, const MouseDriver& mouse, RgbImage& image);

}  // namespace pc
