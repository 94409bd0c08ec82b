#include "platform/machine/png.h"

#include <zlib.h>

#include <array>
#include <cstdlib>

namespace pc {

namespace {

constexpr std::string_view SIGNATURE = "\x89PNG\r\n\x1a\n";
constexpr uint8_t COLOUR_RGB = 2;
constexpr uint8_t COLOUR_RGBA = 6;

void put_u32(std::string& out, uint32_t value) {
    for (int shift = 24; shift >= 0; shift -= 8) out += char((value >> shift) & 0xFF);
}

uint32_t get_u32(std::string_view bytes, std::size_t at) {
    uint32_t value = 0;
    for (int i = 0; i < 4; ++i) value = value << 8 | uint8_t(bytes[at + i]);
    return value;
}

void put_chunk(std::string& out, std::string_view type, std::string_view data) {
    put_u32(out, uint32_t(data.size()));
    std::string body(type);
    body += data;
    out += body;
    put_u32(out,
            uint32_t(crc32(0, reinterpret_cast<const Bytef*>(body.data()), uInt(body.size()))));
}

uint8_t paeth(int a, int b, int c) {
    int p = a + b - c;
    int pa = std::abs(p - a), pb = std::abs(p - b), pc = std::abs(p - c);
    if (pa <= pb && pa <= pc) return uint8_t(a);
    return uint8_t(pb <= pc ? b : c);
}

// Undoes one row's filter in place; prior is the row above (zeros for the first).
bool unfilter(uint8_t type, uint8_t* row, const uint8_t* prior, std::size_t size, int bpp) {
    for (std::size_t i = 0; i < size; ++i) {
        int left = i >= std::size_t(bpp) ? row[i - bpp] : 0;
        int up = prior[i];
        int corner = i >= std::size_t(bpp) ? prior[i - bpp] : 0;
        switch (type) {
            case 0:
                break;
            case 1:
                row[i] = uint8_t(row[i] + left);
                break;
            case 2:
                row[i] = uint8_t(row[i] + up);
                break;
            case 3:
                row[i] = uint8_t(row[i] + (left + up) / 2);
                break;
            case 4:
                row[i] = uint8_t(row[i] + paeth(left, up, corner));
                break;
            default:
                return false;
        }
    }
    return true;
}

std::optional<std::string> inflate_all(std::string_view compressed, std::size_t expected) {
    std::string out(expected, '\0');
    uLongf size = uLongf(expected);
    if (uncompress(reinterpret_cast<Bytef*>(out.data()), &size,
                   reinterpret_cast<const Bytef*>(compressed.data()),
                   uLong(compressed.size())) != Z_OK ||
        size != expected) {
        return std::nullopt;
    }
    return out;
}

}  // namespace

std::string encode_png(const RgbImage& image) {
    std::string raw;
    std::size_t stride = std::size_t(image.width) * 3;
    raw.reserve((stride + 1) * image.height);
    for (int y = 0; y < image.height; ++y) {
        raw += '\0';  // no filter
        raw.append(reinterpret_cast<const char*>(image.pixel(0, y)), stride);
    }
    uLongf size = compressBound(uLong(raw.size()));
    std::string compressed(size, '\0');
    compress2(reinterpret_cast<Bytef*>(compressed.data()), &size,
              reinterpret_cast<const Bytef*>(raw.data()), uLong(raw.size()), Z_BEST_SPEED);
    compressed.resize(size);

    std::string header;
    put_u32(header, uint32_t(image.width));
    put_u32(header, uint32_t(image.height));
    header += std::string("\x08\x02\x00\x00\x00", 5);  // 8 bits, RGB, deflate, no interlace
    std::string out(SIGNATURE);
    put_chunk(out, "IHDR", header);
    put_chunk(out, "IDAT", compressed);
    put_chunk(out, "IEND", "");
    return out;
}

std::optional<RgbImage> decode_png(std::string_view file) {
    if (!file.starts_with(SIGNATURE)) return std::nullopt;
    int width = 0, height = 0, channels = 0;
    std::string compressed;
    for (std::size_t at = SIGNATURE.size(); at + 12 <= file.size();) {
        std::size_t length = get_u32(file, at);
        if (at + 12 + length > file.size()) return std::nullopt;
        std::string_view type = file.substr(at + 4, 4);
        std::string_view data = file.substr(at + 8, length);
        at += 12 + length;
        if (type == "IHDR" && length == 13) {
            width = int(get_u32(data, 0));
            height = int(get_u32(data, 4));
            uint8_t colour = uint8_t(data[9]);
            if (data[8] != 8 || data[12] != 0 || (colour != COLOUR_RGB && colour != COLOUR_RGBA)) {
                return std::nullopt;
            }
            channels = colour == COLOUR_RGB ? 3 : 4;
        } else if (type == "IDAT") {
            compressed += data;
        } else if (type == "IEND") {
            break;
        }
    }
    if (width <= 0 || height <= 0 || width > 16384 || height > 16384) return std::nullopt;
    std::size_t stride = std::size_t(width) * channels;
    auto raw = inflate_all(compressed, (stride + 1) * height);
    if (!raw) return std::nullopt;

    RgbImage image(width, height);
    std::vector<uint8_t> prior(stride, 0);
    for (int y = 0; y < height; ++y) {
        auto* row = reinterpret_cast<uint8_t*>(raw->data()) + y * (stride + 1);
        if (!unfilter(row[0], row + 1, prior.data(), stride, channels)) return std::nullopt;
        for (int x = 0; x < width; ++x) {
            for (int c = 0; c < 3; ++c) image.pixel(x, y)[c] = row[1 + x * channels + c];
        }
        prior.assign(row + 1, row + 1 + stride);
    }
    return image;
}

}  // namespace pc
