/*
 * Encodes pictures and decodes them again, then gives the decoder damaged files and a file put
 * together by hand with zlib. The round trip alone could hide an error made the same way on both
 * sides, which the handmade file would show.
 */
#include "platform/machine/png.h"

#include <gtest/gtest.h>
#include <zlib.h>

namespace {

using namespace pc;

// Fills the bytes with a sequence that wraps at 256, for example byte 40 is 280 + 8 = 288, stored
// as 32. The i / 5 term makes the steps uneven, so that shifted or swapped bytes are noticed.
RgbImage pattern(int width, int height) {
    RgbImage image(width, height);
    for (std::size_t i = 0; i < image.rgb.size(); ++i) image.rgb[i] = uint8_t(i * 7 + i / 5);
    return image;
}

TEST(PngTest, WhatIsWrittenReadsBack) {
    for (auto [w, h] : {std::pair{1, 1}, {640, 480}, {3, 17}}) {
        RgbImage image = pattern(w, h);
        std::string file = encode_png(image);
        EXPECT_TRUE(file.starts_with("\x89PNG\r\n\x1a\n"));
        auto decoded = decode_png(file);
        ASSERT_TRUE(decoded);
        EXPECT_EQ(*decoded, image);
    }
}

TEST(PngTest, BrokenFilesAreRefused) {
    std::string file = encode_png(pattern(8, 8));
    EXPECT_FALSE(decode_png(""));
    EXPECT_FALSE(decode_png("not a png at all"));
    EXPECT_FALSE(decode_png(file.substr(0, file.size() / 2)));
    std::string corrupt = file;
    // The signature takes 8 bytes, the IHDR chunk 25 and the next chunk's length and type 8, so
    // with IDAT directly behind IHDR its data begins at byte 41.
    corrupt[45] ^= 0x55;  // inside the compressed data
    EXPECT_FALSE(decode_png(corrupt));
}

// Another writer's file: a 2 x 2 RGBA picture with Sub and Up filtered rows.
TEST(PngTest, FilteredRowsOfOtherWritersDecode) {
    // Each row is a filter number followed by two pixels of four bytes.
    const uint8_t raw[] = {1, 10, 20, 30, 255, 5, 5, 5, 0,   // Sub: second pixel 15 25 35
                           2, 1,  1,  1,  255, 2, 2, 2, 0};  // Up: 11 21 31 and 17 27 37
    // Goes in as the room available and comes out as the length used, hence the resize after the
    // call.
    uLongf size = compressBound(sizeof raw);
    std::string compressed(size, '\0');
    compress(reinterpret_cast<Bytef*>(compressed.data()), &size, raw, sizeof raw);
    compressed.resize(size);
    // The length counts the data alone, but the CRC covers the type and the data. Both are written
    // high byte first.
    auto chunk = [](std::string type, std::string data) {
        std::string out;
        for (int s = 24; s >= 0; s -= 8) out += char(data.size() >> s);
        std::string body = type + data;
        uint32_t crc =
            uint32_t(crc32(0, reinterpret_cast<const Bytef*>(body.data()), uInt(body.size())));
        out += body;
        for (int s = 24; s >= 0; s -= 8) out += char(crc >> s);
        return out;
    };
    // The header string needs its explicit length of 13, or it would end at its first zero byte.
    // It gives 2 x 2 pixels, 8 bits per component and colour type 6, RGBA.
    std::string file = "\x89PNG\r\n\x1a\n" +
                       chunk("IHDR", std::string("\0\0\0\2\0\0\0\2\x08\x06\0\0\0", 13)) +
                       chunk("IDAT", compressed) + chunk("IEND", "");
    auto image = decode_png(file);
    ASSERT_TRUE(image);
    // Pixels are addressed by column, then row. The three checks cover Sub alone (10 + 5), Up
    // alone (30 + 1) and Up on top of a Sub result (25 + 2).
    EXPECT_EQ(image->pixel(1, 0)[0], 15);
    EXPECT_EQ(image->pixel(0, 1)[2], 31);
    EXPECT_EQ(image->pixel(1, 1)[1], 27);
}

}  // namespace
