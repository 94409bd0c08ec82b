// Saved images: a 4-byte header (width - 1 and height - 1 as little-endian 16-bit
// words), then one byte per pixel, row by row.
#include <algorithm>
#include <cstdlib>

#include "platform/gfx/renderer.h"

namespace gfx {

namespace {

constexpr std::size_t HEADER_BYTES = 4;
constexpr int OR_PUT = 2, AND_PUT = 3, NOT_PUT = 4;

struct Span {
    int first, count;
};

// The corners may come in either order and both ends count, so span(10, 3) gives first 3 and count
// 8. A count is therefore at least 1.
Span span(int a, int b) {
    return {std::min(a, b), std::abs(b - a) + 1};
}

uint8_t combine(uint8_t old_pixel, uint8_t image_pixel, int op) {
    switch (op) {
        case XOR_PUT:
            return old_pixel ^ image_pixel;
        case OR_PUT:
            return old_pixel | image_pixel;
        case AND_PUT:
            return old_pixel & image_pixel;
        case NOT_PUT:
            return uint8_t(~image_pixel);
        default:
            return image_pixel;
    }
}

}  // namespace

// Must agree with what getimage writes, because callers size their buffer by it: corners (0, 0)
// and (9, 4) need 4 + 10 * 5 = 54 bytes.
std::size_t imagesize(int left, int top, int right, int bottom) {
    return HEADER_BYTES + std::size_t(span(left, right).count) * span(top, bottom).count;
}

void getimage(int left, int top, int right, int bottom, void* buffer) {
    if (!buffer) return;
    Span xs = span(left, right), ys = span(top, bottom);
    auto* out = static_cast<uint8_t*>(buffer);
    out[0] = uint8_t(xs.count - 1), out[1] = uint8_t((xs.count - 1) >> 8);
    out[2] = uint8_t(ys.count - 1), out[3] = uint8_t((ys.count - 1) >> 8);
    out += HEADER_BYTES;
    // getpixel gives 0 for positions off the screen, so the buffer gets its full count of bytes
    // even when the area hangs over an edge.
    for (int y = 0; y < ys.count; ++y)
        for (int x = 0; x < xs.count; ++x) *out++ = uint8_t(getpixel(xs.first + x, ys.first + y));
}

void putimage(int left, int top, const void* buffer, int op) {
    if (!buffer) return;
    const auto* in = static_cast<const uint8_t*>(buffer);
    int width = (in[0] | in[1] << 8) + 1, height = (in[2] | in[3] << 8) + 1;
    in += HEADER_BYTES;
    pc::Display& display = screen();
    PixelRect clip = clip_rect();
    for (int y = 0; y < height; ++y) {
        int sy = screen_y(top + y);
        // The read pointer advances in the loop header, so a clipped pixel still uses up its byte
        // and the rest of the image stays aligned.
        for (int x = 0; x < width; ++x, ++in) {
            int sx = screen_x(left + x);
            if (sx < clip.left || sx > clip.right || sy < clip.top || sy > clip.bottom) continue;
            uint8_t& pixel = display.pixels[std::size_t(sy) * display.width + sx];
            // The mask keeps inverted values within the mode's colours: NOT_PUT of 5 is 0xFA,
            // which becomes 10 with 16 colours.
            pixel = uint8_t(combine(pixel, *in, op) & max_colour());
        }
    }
    display.touch();
}

}  // namespace gfx
