#include "platform/machine/screen_image.h"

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

void put(RgbImage& image, int x, int y, Rgb6 colour) {
    uint8_t* p = image.pixel(x, y);
    p[0] = dac_to_8bit(colour.r);
    p[1] = dac_to_8bit(colour.g);
    p[2] = dac_to_8bit(colour.b);
}

void draw_cell(RgbImage& image, const Display& display, int column, int row, uint16_t cell) {
    uint8_t character = cell & 0xFF;
    uint8_t attribute = cell >> 8;
    Rgb6 foreground = display.colour_of(attribute & 0x0F);
    Rgb6 background = display.colour_of((attribute >> 4) & 0x07);  // bit 7 blinks
    for (int y = 0; y < GLYPH_HEIGHT; ++y) {
        uint8_t bits = text_glyph_row(character, y);
        for (int x = 0; x < GLYPH_WIDTH; ++x) {
            bool ink = bits & (0x80 >> x);
            put(image, column * GLYPH_WIDTH + x, row * GLYPH_HEIGHT + y,
                ink ? foreground : background);
        }
    }
}

RgbImage render_text(const Display& display, const MouseDriver& mouse) {
    RgbImage image(TEXT_COLUMNS * GLYPH_WIDTH, TEXT_ROWS * GLYPH_HEIGHT);
    int pointer_column = mouse.x / 8, pointer_row = mouse.y / 8;
    for (int row = 0; row < TEXT_ROWS; ++row) {
        for (int column = 0; column < TEXT_COLUMNS; ++column) {
            uint16_t cell = display.cells[row * TEXT_COLUMNS + column];
            if (mouse.pointer_shown() && column == pointer_column && row == pointer_row) {
                cell = (cell & TEXT_SCREEN_MASK) ^ TEXT_CURSOR_MASK;
            }
            draw_cell(image, display, column, row, cell);
        }
    }
    return image;
}

// The pointer's 16 x 16 masks over the pixel values: screen mask AND, cursor mask XOR.
void composite_pointer(std::vector<uint8_t>& pixels, const Display& display,
                       const MouseDriver& mouse) {
    uint8_t all_bits = display.direct_colour ? 0xFF : 0x0F;
    for (int row = 0; row < 16; ++row) {
        int y = mouse.y - mouse.shape.hot_y + row;
        if (y < 0 || y >= display.height) continue;
        for (int column = 0; column < 16; ++column) {
            int x = mouse.x - mouse.shape.hot_x + column;
            if (x < 0 || x >= display.width) continue;
            uint16_t bit = uint16_t(0x8000 >> column);
            uint8_t& pixel = pixels[std::size_t(y) * display.width + x];
            if (!(mouse.shape.masks[row] & bit)) pixel = 0;
            if (mouse.shape.masks[16 + row] & bit) pixel ^= all_bits;
        }
    }
}

RgbImage render_graphics(const Display& display, const MouseDriver& mouse) {
    std::vector<uint8_t> pixels = display.pixels;
    pixels.resize(std::size_t(display.width) * display.height, 0);
    if (mouse.pointer_shown()) composite_pointer(pixels, display, mouse);
    int shown_width = display.shown_width > 0 ? display.shown_width : display.width;
    RgbImage image(shown_width, display.height);
    for (int y = 0; y < display.height; ++y) {
        for (int x = 0; x < shown_width; ++x) {
            int source = x * display.width / shown_width;
            put(image, x, y, display.colour_of(pixels[std::size_t(y) * display.width + source]));
        }
    }
    return image;
}

}  // namespace

RgbImage render_screen(const Display& display, const MouseDriver& mouse) {
    return display.mode == VideoMode::text ? render_text(display, mouse)
                                           : render_graphics(display, mouse);
}

}  // namespace pc
