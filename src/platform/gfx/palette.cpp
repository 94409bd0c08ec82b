// Palette and background colour. Colour numbers pass through the 16 palette entries
// to DAC entries; the background colour is palette entry 0, so clearing to colour 0
// shows it. setbkcolor(c) gives entry 0 the palette value colour c was given, as the
// DOS library does.
#include "platform/gfx/renderer.h"

namespace gfx {

namespace {

constexpr int PALETTE_VALUE_MASK = 63;

void set_entry(int index, int value) {
    screen().palette[index] = uint8_t(value & PALETTE_VALUE_MASK);
    screen().touch();
}

}  // namespace

void setbkcolor(int colour) {
    Renderer& r = renderer();
    r.background = colour & 15;
    set_entry(0, r.palette_values[r.background]);
}

int getbkcolor() {
    return renderer().background;
}

void getpalette(palettetype& palette) {
    palette.size = 16;
    for (int i = 0; i < 16; ++i) palette.colors[i] = screen().palette[i];
}

void setpalette(int index, int colour) {
    if (index < 0 || index > 15) {
        renderer().result = grError;
        return;
    }
    renderer().palette_values[index] = uint8_t(colour & PALETTE_VALUE_MASK);
    set_entry(index, colour);
}

void setrgbpalette(int colournum, int red, int green, int blue) {
    auto six_bits = [](int v) { return uint8_t(v & 63); };
    screen().dac[colournum & 255] = {six_bits(red), six_bits(green), six_bits(blue)};
    screen().touch();
}

}  // namespace gfx
