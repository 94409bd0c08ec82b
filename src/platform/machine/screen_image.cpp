#include "platform/machine/screen_image.h"

#include <algorithm>
#include <array>
#include <vector>

#include "platform/fonts/fonts.h"

namespace pc {

namespace {

constexpr int GLYPH_WIDTH = 8;
constexpr int GLYPH_HEIGHT = 16;
// The text-mode driver's default pointer: the character stays, the colours invert.
constexpr uint16_t TEXT_SCREEN_MASK = 0x77FF;
constexpr uint16_t TEXT_CURSOR_MASK = 0x7700;

// Row bits of a CP437 glyph of the text-screen font, bit 7 the leftmost pixel.
uint8_t text_glyph_row(uint8_t character, int y) {
    return fonts::BITMAP_8X16[character * GLYPH_HEIGHT + y];
}

// The 8-bit colour of every pixel value, looked up once a frame.
using Colours = std::array<std::array<uint8_t, 3>, 256>;

Colours colours_of(const Display& display) {
    Colours colours;
    for (int value = 0; value < 256; ++value) {
        Rgb6 colour = display.colour_of(uint8_t(value));
        colours[value] = {dac_to_8bit(colour.r), dac_to_8bit(colour.g), dac_to_8bit(colour.b)};
    }
    return colours;
}

void put(RgbImage& image, int x, int y, const std::array<uint8_t, 3>& colour) {
    std::copy(colour.begin(), colour.end(), image.pixel(x, y));
}

void draw_cell(RgbImage& image, const Colours& colours, int column, int row, uint16_t cell) {
    uint8_t character = cell & 0xFF;
    uint8_t attribute = cell >> 8;
    const auto& foreground = colours[attribute & 0x0F];
    const auto& background = colours[(attribute >> 4) & 0x07];  // bit 7 blinks
    for (int y = 0; y < GLYPH_HEIGHT; ++y) {
        uint8_t bits = text_glyph_row(character, y);
        for (int x = 0; x < GLYPH_WIDTH; ++x) {
            bool ink = bits & (0x80 >> x);
            put(image, column * GLYPH_WIDTH + x, row * GLYPH_HEIGHT + y,
                ink ? foreground : background);
        }
    }
}

void render_text(const Display& display, const MouseDriver& mouse, RgbImage& image) {
    image.resize(TEXT_COLUMNS * GLYPH_WIDTH, TEXT_ROWS * GLYPH_HEIGHT);
    const Colours colours = colours_of(display);
    int pointer_column = mouse.x / 8, pointer_row = mouse.y / 8;
    for (int row = 0; row < TEXT_ROWS; ++row) {
        for (int column = 0; column < TEXT_COLUMNS; ++column) {
            uint16_t cell = display.cells[row * TEXT_COLUMNS + column];
            if (mouse.pointer_shown() && column == pointer_column && row == pointer_row) {
                cell = (cell & TEXT_SCREEN_MASK) ^ TEXT_CURSOR_MASK;
            }
            draw_cell(image, colours, column, row, cell);
        }
    }
}

// The pixel value shown at x, y: the pointer's 16 x 16 masks over the screen's value,
// screen mask AND, cursor mask XOR.
uint8_t under_pointer(const Display& display, const MouseDriver& mouse, int x, int y) {
    uint8_t pixel = display.pixels[std::size_t(y) * display.width + x];
    int row = y - mouse.y + mouse.shape.hot_y, column = x - mouse.x + mouse.shape.hot_x;
    uint16_t bit = uint16_t(0x8000 >> column);
    if (!(mouse.shape.masks[row] & bit)) pixel = 0;
    if (mouse.shape.masks[16 + row] & bit) pixel ^= display.direct_colour ? 0xFF : 0x0F;
    return pixel;
}

// One row of pixel values as colours, stretched to the shown width (source_of maps a
// shown column to the mode's own).
void render_row(const Display& display, const Colours& colours, const std::vector<int>& source_of,
                int y, uint8_t* out) {
    const uint8_t* row = display.pixels.data() + std::size_t(y) * display.width;
    for (int source : source_of) {
        const auto& colour = colours[row[source]];
        out = std::copy(colour.begin(), colour.end(), out);
    }
}

void render_graphics(const Display& display, const MouseDriver& mouse, RgbImage& image) {
    int shown_width = display.shown_width > 0 ? display.shown_width : display.width;
    image.resize(shown_width, display.height);
    const std::size_t size = std::size_t(display.width) * display.height;
    if (display.pixels.size() < size) {  // pixels not drawn yet have colour 0
        Display padded = display;
        padded.pixels.resize(size, 0);
        return render_graphics(padded, mouse, image);
    }
    const Colours colours = colours_of(display);
    std::vector<int> source_of(shown_width);
    for (int x = 0; x < shown_width; ++x) source_of[x] = x * display.width / shown_width;
    for (int y = 0; y < display.height; ++y) {
        render_row(display, colours, source_of, y, image.pixel(0, y));
    }
    if (!mouse.pointer_shown()) return;
    // The pointer's square again, over the pixels it covers.
    int top = mouse.y - mouse.shape.hot_y, left = mouse.x - mouse.shape.hot_x;
    for (int y = std::max(top, 0); y < std::min(top + 16, display.height); ++y) {
        for (int x = 0; x < shown_width; ++x) {
            int source = source_of[x];
            if (source < left || source >= left + 16) continue;
            put(image, x, y, colours[under_pointer(display, mouse, source, y)]);
        }
    }
}

}  // namespace

void render_screen(const Display& display, const MouseDriver& mouse, RgbImage& image) {
    if (display.mode == VideoMode::text) {
        render_text(display, mouse, image);
    } else {
        render_graphics(display, mouse, image);
    }
}

RgbImage render_screen(const Display& display, const MouseDriver& mouse) {
    RgbImage image;
    render_screen(display, mouse, image);
    return image;
}

}  // namespace pc
