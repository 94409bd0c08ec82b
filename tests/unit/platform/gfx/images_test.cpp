#include <vector>

#include "unit/platform/gfx/gfx_fixture.h"

namespace gfx::test {

namespace {

using ImagesTest = GraphicsTest;

void draw_pattern() {
    for (int y = 0; y < 20; ++y)
        for (int x = 0; x < 30; ++x) putpixel(10 + x, 10 + y, (x + y) % 16);
}

std::vector<uint8_t> saved(int left, int top, int right, int bottom) {
    std::vector<uint8_t> buffer(imagesize(left, top, right, bottom));
    getimage(left, top, right, bottom, buffer.data());
    return buffer;
}

TEST_F(ImagesTest, SizeIsTheHeaderAndOneBytePerPixel) {
    EXPECT_EQ(imagesize(0, 0, 9, 4), 4u + 50u);
    EXPECT_EQ(imagesize(20, 220, 620, 260), 4u + 601u * 41u);
    auto image = saved(0, 0, 9, 4);
    EXPECT_EQ(image[0] | image[1] << 8, 9);
    EXPECT_EQ(image[2] | image[3] << 8, 4);
}

TEST_F(ImagesTest, CopyPutRestoresWhatWasSaved) {
    draw_pattern();
    auto image = saved(10, 10, 39, 29);
    setfillstyle(SOLID_FILL, 1);
    bar(0, 0, 100, 100);
    putimage(10, 10, image.data(), COPY_PUT);
    for (int y = 0; y < 20; ++y)
        for (int x = 0; x < 30; ++x) ASSERT_EQ(pixel(10 + x, 10 + y), (x + y) % 16);
    putimage(200, 200, image.data(), COPY_PUT);
    EXPECT_EQ(saved(200, 200, 229, 219), saved(10, 10, 39, 29));
}

TEST_F(ImagesTest, XorPutTwiceLeavesTheScreenAsItWas) {
    draw_pattern();
    auto image = saved(10, 10, 39, 29);
    setfillstyle(SOLID_FILL, 5);
    bar(100, 100, 150, 150);
    auto before = saved(100, 100, 150, 150);
    putimage(110, 110, image.data(), XOR_PUT);
    EXPECT_NE(saved(100, 100, 150, 150), before);
    putimage(110, 110, image.data(), XOR_PUT);
    EXPECT_EQ(saved(100, 100, 150, 150), before);
}

TEST_F(ImagesTest, ImagesAreRelativeToTheViewportAndClipped) {
    draw_pattern();
    auto image = saved(10, 10, 39, 29);
    setviewport(300, 300, 319, 309, 1);
    putimage(0, 0, image.data(), COPY_PUT);
    EXPECT_EQ(pixel(300, 300), 0);
    EXPECT_EQ(pixel(301, 300), 1);
    EXPECT_EQ(pixel(320, 300), 0);  // beyond the viewport
    EXPECT_EQ(pixel(300, 310), 0);
    for (int y = 0; y < 10; ++y)
        for (int x = 0; x < 20; ++x) ASSERT_EQ(pixel(300 + x, 300 + y), (x + y) % 16);
}

}  // namespace

}  // namespace gfx::test
