// Video modes' palettes and the screen as shown: DAC scaling and the pointer.
#include "platform/machine/screen_image.h"

#include <gtest/gtest.h>

namespace {

using namespace pc;

// Copies the pixel's three components into an array, which compares by value where a pointer would
// not.
std::array<uint8_t, 3> rgb_at(const RgbImage& image, int x, int y) {
    const uint8_t* p = image.pixel(x, y);
    return {p[0], p[1], p[2]};
}

TEST(ScreenImageTest, SixteenColourModesUseTheEgaColours) {
    Display display;
    set_graphics_mode(display, 640, 480);
    EXPECT_EQ(display.colour_of(6), (Rgb6{42, 21, 0}));   // brown
    EXPECT_EQ(display.colour_of(9), (Rgb6{21, 21, 63}));  // bright blue
    EXPECT_EQ(display.colour_of(15), (Rgb6{63, 63, 63}));
    // Sends colour 3 to entry 0 through the palette. The DAC is not touched, so the black result
    // shows that a colour passes the palette first.
    display.palette[3] = 0;
    EXPECT_EQ(display.colour_of(3), (Rgb6{0, 0, 0}));
}

TEST(ScreenImageTest, TheDefault256ColourDacHasColoursGreysAndHues) {
    Display display;
    // The last argument selects 256 colours; the calls without it get the sixteen-colour setup.
    set_graphics_mode(display, 320, 200, true);
    // Samples from each part of the table: 6 from the sixteen basic colours, 16 and 31 as the ends
    // of the grey ramp, 32 to 247 from the hues, and 248 from the black entries behind them.
    const struct {
        int index;
        Rgb6 colour;
    } cases[] = {{6, {42, 21, 0}},  {16, {0, 0, 0}},     {31, {63, 63, 63}}, {32, {0, 0, 63}},
                 {40, {63, 0, 0}},  {48, {0, 63, 0}},    {55, {0, 16, 63}},  {56, {31, 31, 63}},
                 {104, {0, 0, 28}}, {247, {11, 12, 16}}, {248, {0, 0, 0}}};
    for (const auto& c : cases) EXPECT_EQ(display.colour_of(uint8_t(c.index)), c.colour) << c.index;
}

TEST(ScreenImageTest, APictureWithAShownWidthIsStretchedToIt) {
    Display display;
    set_graphics_mode(display, 360, 480, true);
    display.shown_width = 640;
    // Column x of the picture shows source column x * 360 / 640, rounded down. Source column 1
    // therefore covers 2 and 3, while 1 falls on source 0 and 4 on source 2. At the right edge 639
    // gives 359 and 638 gives 358.
    display.pixels[1] = 4;  // dark red in the default DAC
    display.pixels[359] = 4;
    RgbImage image = render_screen(display, MouseDriver{});
    ASSERT_EQ(image.width, 640);
    ASSERT_EQ(image.height, 480);
    for (int x : {2, 3, 639}) EXPECT_EQ(rgb_at(image, x, 0)[0], 170) << x;
    for (int x : {1, 4, 638}) EXPECT_EQ(rgb_at(image, x, 0)[0], 0) << x;
}

// The full range must reach 255. Multiplying by four alone would end at 252 and turn white
// slightly grey.
TEST(ScreenImageTest, DacComponentsScaleToEightBits) {
    EXPECT_EQ(dac_to_8bit(0), 0);
    EXPECT_EQ(dac_to_8bit(21), 85);
    EXPECT_EQ(dac_to_8bit(42), 170);
    EXPECT_EQ(dac_to_8bit(63), 255);
    EXPECT_EQ(dac_to_8bit(1), 4);
}

TEST(ScreenImageTest, PointerMasksBlackWhiteTransparentAndInverted) {
    Display display;
    set_graphics_mode(display, 32, 32);
    std::fill(display.pixels.begin(), display.pixels.end(), uint8_t(1));  // blue
    MouseDriver mouse;
    mouse.hide_level = 0;
    mouse.x = 10;
    mouse.y = 10;
    // The hot spot is subtracted from the position, so the shape's top left pixel lies at 10 - 2 =
    // 8, 10 - 1 = 9.
    mouse.shape.hot_x = 2;
    mouse.shape.hot_y = 1;
    // Words 0 to 15 are the AND mask and 16 to 31 the XOR mask, with bit 15 as the leftmost pixel.
    // Zero in both gives black, so the rows not set below are solid black.
    mouse.shape.masks.fill(0);
    mouse.shape.masks[0] = 0x3FFF;   // row 0: pixels 0-1 drawn, the rest transparent
    mouse.shape.masks[16] = 0x4000;  // pixel 0 black, pixel 1 white
    mouse.shape.masks[1] = 0x8000;   // row 1: pixel 0 transparent and
    mouse.shape.masks[17] = 0x8000;  // inverted
    RgbImage image = render_screen(display, mouse);
    EXPECT_EQ(rgb_at(image, 8, 9), (std::array<uint8_t, 3>{0, 0, 0}));
    EXPECT_EQ(rgb_at(image, 9, 9), (std::array<uint8_t, 3>{255, 255, 255}));
    EXPECT_EQ(rgb_at(image, 10, 9), (std::array<uint8_t, 3>{0, 0, 170}));
    EXPECT_EQ(rgb_at(image, 8, 10), (std::array<uint8_t, 3>{255, 255, 85}));  // 1 ^ 15 = yellow
    EXPECT_EQ(rgb_at(image, 8, 11), (std::array<uint8_t, 3>{0, 0, 0}));       // row 2 all black
    // Any level below 0 hides the pointer, and the blue underneath shows again.
    mouse.hide_level = -1;
    EXPECT_EQ(rgb_at(render_screen(display, mouse), 8, 9), (std::array<uint8_t, 3>{0, 0, 170}));
}

TEST(ScreenImageTest, TextScreenIs640By400WithThePointerAsInvertedCell) {
    Display display;
    set_text_mode(display);
    display.cell(3, 2) = 0x1E41;  // yellow on blue
    // A new driver starts with the pointer hidden, so the first picture shows the cell in its own
    // colours.
    MouseDriver mouse;
    RgbImage image = render_screen(display, mouse);
    ASSERT_EQ(image.width, 640);
    ASSERT_EQ(image.height, 400);
    EXPECT_EQ(rgb_at(image, 3 * 8, 2 * 16), (std::array<uint8_t, 3>{0, 0, 170}));
    mouse.hide_level = 0;
    mouse.x = 3 * 8;
    mouse.y = 2 * 8;
    // Attribute 1Eh under the pointer shows as 61h: brown background.
    EXPECT_EQ(rgb_at(render_screen(display, mouse), 3 * 8 + 1, 2 * 16 + 3),
              (std::array<uint8_t, 3>{170, 85, 0}));
}

}  // namespace
