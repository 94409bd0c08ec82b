// PNG files of 8-bit RGB pictures: written for snapshots and screenshots, read back
// by the tests. Needs only zlib.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace pc {

struct RgbImage {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> rgb;  // row-major, 3 bytes a pixel

    RgbImage() = default;
    RgbImage(int w, int h) : width(w), height(h), rgb(std::size_t(w) * h * 3) {}
    void resize(int w, int h) {
        width = w;
        height = h;
        rgb.resize(std::size_t(w) * h * 3);
    }
    uint8_t* pixel(int x, int y) { return &rgb[(std::size_t(y) * width + x) * 3]; }
    const uint8_t* pixel(int x, int y) const { return &rgb[(std::size_t(y) * width + x) * 3]; }
    friend bool operator==(const RgbImage&, const RgbImage&) = default;
};

// The file's bytes.
std::string encode_png(const RgbImage& image);
// An 8-bit RGB or RGBA, non-interlaced PNG (any filters); nothing for anything else.
std::optional<RgbImage> decode_png(std::string_view file);

}  // namespace pc
