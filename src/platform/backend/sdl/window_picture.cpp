#include "platform/backend/sdl/window_picture.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

namespace pc::sdl {

namespace {

// The first and one past the last pixel where two rows differ; empty when equal.
std::pair<int, int> differing_span(const uint8_t* before, const uint8_t* after, int width) {
    int first = 0, last = width;
    while (first < last && std::memcmp(before + first * 3, after + first * 3, 3) == 0) ++first;
    while (last > first && std::memcmp(before + (last - 1) * 3, after + (last - 1) * 3, 3) == 0) {
        --last;
    }
    return {first, last};
}

// The first surface pixel (along one direction) that shows picture pixel p.
int first_showing(int p, int length, int placed) {
    return int((int64_t(p) * placed + length - 1) / length);
}

// A surface pixel value of 8-bit colours, for the surface's own format.
uint32_t pixel_value(const SDL_PixelFormat& format, const uint8_t* rgb) {
    return uint32_t(rgb[0] >> format.Rloss) << format.Rshift |
           uint32_t(rgb[1] >> format.Gloss) << format.Gshift |
           uint32_t(rgb[2] >> format.Bloss) << format.Bshift | format.Amask;
}

}  // namespace

std::vector<Rect> changed_parts(const RgbImage& before, const RgbImage& after) {
    std::vector<Rect> parts;
    const std::size_t row_bytes = std::size_t(after.width) * 3;
    for (int y = 0; y < after.height; ++y) {
        const uint8_t* old_row = before.pixel(0, y);
        const uint8_t* new_row = after.pixel(0, y);
        if (std::memcmp(old_row, new_row, row_bytes) == 0) continue;
        auto [first, last] = differing_span(old_row, new_row, after.width);
        Rect* run = parts.empty() ? nullptr : &parts.back();
        if (run && run->y + run->height == y) {
            int right = std::max(run->x + run->width, last);
            run->x = std::min(run->x, first);
            run->width = right - run->x;
            ++run->height;
        } else {
            parts.push_back({first, y, last - first, 1});
        }
    }
    return parts;
}

Rect scale_into(SDL_Surface& surface, const RgbImage& picture, Rect part,
                const Placement& placement) {
    // The surface pixels whose picture pixel lies in the part, within the surface.
    int left = placement.x + first_showing(part.x, picture.width, placement.width);
    int right = placement.x + first_showing(part.x + part.width, picture.width, placement.width);
    int top = placement.y + first_showing(part.y, picture.height, placement.height);
    int bottom =
        placement.y + first_showing(part.y + part.height, picture.height, placement.height);
    left = std::max(left, 0);
    top = std::max(top, 0);
    right = std::min(right, surface.w);
    bottom = std::min(bottom, surface.h);
    if (left >= right || top >= bottom) return {};

    const SDL_PixelFormat& format = *surface.format;
    const int bytes = format.BytesPerPixel;
    // The picture column under each surface column: the same for every row.
    std::vector<int> columns(std::size_t(right - left));
    for (int x = left; x < right; ++x) {
        columns[x - left] = int(int64_t(x - placement.x) * picture.width / placement.width);
    }
    std::vector<uint32_t> values(columns.size());
    int shown_row = -1;
    for (int y = top; y < bottom; ++y) {
        int row = int(int64_t(y - placement.y) * picture.height / placement.height);
        if (row != shown_row) {  // a new picture row: its colours in the surface's format
            for (std::size_t i = 0; i < columns.size(); ++i) {
                values[i] = pixel_value(format, picture.pixel(columns[i], row));
            }
            shown_row = row;
        }
        auto* out = static_cast<uint8_t*>(surface.pixels) + std::size_t(y) * surface.pitch +
                    std::size_t(left) * bytes;
        if (bytes == 4) {
            std::memcpy(out, values.data(), values.size() * 4);
        } else {
            for (uint32_t value : values) {
                std::memcpy(out, &value, bytes);  // the low bytes: little-endian formats
                out += bytes;
            }
        }
    }
    return {left, top, right - left, bottom - top};
}

}  // namespace pc::sdl
