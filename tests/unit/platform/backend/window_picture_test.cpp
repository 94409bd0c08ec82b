// The window's picture: which parts of a frame changed, and their scaled pixels in
// the window surface (checked against SDL's own colour mapping and plain division).
#include "platform/backend/sdl/window_picture.h"

#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <cstring>
#include <memory>

namespace {

using pc::RgbImage;
using pc::sdl::Placement;
using pc::sdl::Rect;

// Every pixel a colour of its own.
RgbImage numbered(int width, int height) {
    RgbImage image(width, height);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            uint8_t* p = image.pixel(x, y);
            p[0] = uint8_t(x * 8), p[1] = uint8_t(y * 8), p[2] = uint8_t(x + y);
        }
    }
    return image;
}

void paint(RgbImage& image, int x, int y) {
    image.pixel(x, y)[0] ^= 0xFF;
}

using SurfacePtr = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

SurfacePtr surface_of(int width, int height, Uint32 format) {
    SurfacePtr surface(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, format),
                       SDL_FreeSurface);
    SDL_FillRect(surface.get(), nullptr, 0x12345678);
    return surface;
}

Uint32 surface_pixel(const SDL_Surface& surface, int x, int y) {
    const auto* p = static_cast<const uint8_t*>(surface.pixels) + y * surface.pitch +
                    x * surface.format->BytesPerPixel;
    Uint32 value = 0;
    std::memcpy(&value, p, surface.format->BytesPerPixel);
    return value;
}

Uint32 mapped(const SDL_Surface& surface, const RgbImage& image, int x, int y) {
    const uint8_t* p = image.pixel(x, y);
    return SDL_MapRGB(surface.format, p[0], p[1], p[2]);
}

TEST(WindowPictureTest, ChangedPartsAreRunsOfChangedRowsAsWideAsTheirChanges) {
    const RgbImage before = numbered(16, 12);
    RgbImage after = before;
    EXPECT_TRUE(pc::sdl::changed_parts(before, after).empty());

    paint(after, 5, 2);
    EXPECT_EQ(pc::sdl::changed_parts(before, after), (std::vector<Rect>{{5, 2, 1, 1}}));

    paint(after, 9, 3);  // the next row: the same run, wider
    paint(after, 0, 7);  // a run of its own
    paint(after, 15, 7);
    paint(after, 3, 11);  // the last row
    EXPECT_EQ(pc::sdl::changed_parts(before, after),
              (std::vector<Rect>{{5, 2, 5, 2}, {0, 7, 16, 1}, {3, 11, 1, 1}}));
}

TEST(WindowPictureTest, APartIsScaledIntoTheSurfaceAndNothingElseIsTouched) {
    const RgbImage picture = numbered(8, 6);
    for (Uint32 format : {SDL_PIXELFORMAT_RGB888, SDL_PIXELFORMAT_BGRA8888, SDL_PIXELFORMAT_RGB565,
                          SDL_PIXELFORMAT_RGB24}) {
        SurfacePtr surface = surface_of(20, 14, format);
        const Placement placement{2, 1, 16, 12, 2};
        const Uint32 untouched = surface_pixel(*surface, 0, 0);
        Rect sent = pc::sdl::scale_into(*surface, picture, {3, 1, 2, 3}, placement);
        EXPECT_EQ(sent, (Rect{2 + 6, 1 + 2, 4, 6})) << SDL_GetPixelFormatName(format);
        for (int y = 0; y < surface->h; ++y) {
            for (int x = 0; x < surface->w; ++x) {
                bool inside = x >= sent.x && x < sent.x + sent.width && y >= sent.y &&
                              y < sent.y + sent.height;
                Uint32 want =
                    inside ? mapped(*surface, picture, (x - 2) / 2, (y - 1) / 2) : untouched;
                ASSERT_EQ(surface_pixel(*surface, x, y), want)
                    << SDL_GetPixelFormatName(format) << " at " << x << "," << y;
            }
        }
    }
}

TEST(WindowPictureTest, ShrunkAndClippedPicturesStayWithinTheSurface) {
    const RgbImage picture = numbered(10, 10);
    SurfacePtr surface = surface_of(6, 6, SDL_PIXELFORMAT_RGB888);
    // Shrunk to 5 x 5: every other picture pixel shows.
    Rect sent = pc::sdl::scale_into(*surface, picture, {0, 0, 10, 10}, {1, 1, 5, 5, 0});
    EXPECT_EQ(sent, (Rect{1, 1, 5, 5}));
    for (int y = 1; y < 6; ++y) {
        for (int x = 1; x < 6; ++x) {
            EXPECT_EQ(surface_pixel(*surface, x, y),
                      mapped(*surface, picture, (x - 1) * 2, (y - 1) * 2));
        }
    }
    // Partly off the surface: only what lies on it.
    sent = pc::sdl::scale_into(*surface, picture, {0, 0, 10, 10}, {-4, 3, 20, 20, 2});
    EXPECT_EQ(sent, (Rect{0, 3, 6, 3}));
    EXPECT_EQ(surface_pixel(*surface, 0, 3), mapped(*surface, picture, 2, 0));
    EXPECT_EQ(pc::sdl::scale_into(*surface, picture, {0, 0, 1, 1}, {-4, 3, 20, 20, 2}), Rect{});
}

}  // namespace
