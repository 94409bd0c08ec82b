#include "platform/backend/sdl/scaling.h"

#include <gtest/gtest.h>

#include "platform/backend/sdl/window_settings.h"

namespace {

using pc::sdl::Placement;
using pc::sdl::Point;
using pc::sdl::Size;

constexpr Size GRAPHICS{640, 480};
constexpr Size TEXT{640, 400};

TEST(ScalingTest, DefaultScaleIsTheLargestUpToFourThatFitsTheDesktop) {
    struct Case {
        Size desktop;
        int scale;
    } cases[] = {
        {{1920, 1048}, 2}, {{2560, 1408}, 2}, {{3840, 2128}, 4}, {{5120, 2848}, 4},
        {{1280, 960}, 2},  {{1279, 960}, 1},  {{800, 600}, 1},   {{320, 200}, 1},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(pc::sdl::fitting_scale(GRAPHICS, c.desktop), c.scale)
            << c.desktop.width << "x" << c.desktop.height;
    }
}

TEST(ScalingTest, PictureIsIntegerScaledAndCentredOrShrunkAndLetterboxed) {
    constexpr Size EXTENDED{1280, 1024};
    struct Case {
        Size picture, drawable;
        Placement placement;
    } cases[] = {
        {GRAPHICS, {640, 480}, {0, 0, 640, 480, 1}},
        {GRAPHICS, {1280, 960}, {0, 0, 1280, 960, 2}},
        {GRAPHICS, {1000, 700}, {180, 110, 640, 480, 1}},
        {GRAPHICS, {1920, 1080}, {320, 60, 1280, 960, 2}},  // full screen
        {TEXT, {1280, 960}, {0, 80, 1280, 800, 2}},
        {GRAPHICS, {3000, 2000}, {220, 40, 2560, 1920, 4}},
        // Smaller than the picture: shrunk, its aspect kept, black bars on two sides.
        {GRAPHICS, {600, 400}, {33, 0, 533, 400, 0}},
        {EXTENDED, {1280, 992}, {20, 0, 1240, 992, 0}},
        {EXTENDED, {1000, 1024}, {0, 112, 1000, 800, 0}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(pc::sdl::place_picture(c.picture, c.drawable), c.placement)
            << c.picture.width << "x" << c.picture.height << " in " << c.drawable.width << "x"
            << c.drawable.height;
    }
}

TEST(ScalingTest, TheWindowKeepsItsScaleWhereTheScreenHoldsIt) {
    struct Case {
        Size picture;
        int scale;
        Size room, window;
    } cases[] = {
        {GRAPHICS, 2, {1280, 1024}, {1280, 960}},
        {{800, 600}, 2, {1280, 1024}, {800, 600}},  // a lower scale where 2 does not fit
        {{1280, 1024}, 2, {1920, 1080}, {1280, 1024}},
        {{1280, 1024}, 1, {1920, 1048}, {1280, 1024}},
        {{1280, 1024}, 1, {1280, 992}, {1240, 992}},  // below 1 where 1 does not fit
        {{1280, 1024}, 3, {1366, 736}, {920, 736}},
        {{1024, 768}, 4, {4096, 4096}, {4096, 3072}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(pc::sdl::window_size_for(c.picture, c.scale, c.room), c.window)
            << c.picture.width << "x" << c.picture.height << " at " << c.scale << " in "
            << c.room.width << "x" << c.room.height;
    }
}

TEST(ScalingTest, WindowPointsMapThroughBordersAndHiDpi) {
    struct Case {
        const char* name;
        Point point;
        Size window, drawable, picture;
        Point pixel;
    } cases[] = {
        {"scale 1", {100, 50}, {640, 480}, {640, 480}, GRAPHICS, {100, 50}},
        {"scale 2", {101, 51}, {1280, 960}, {1280, 960}, GRAPHICS, {50, 25}},
        {"last pixel", {1279, 959}, {1280, 960}, {1280, 960}, GRAPHICS, {639, 479}},
        {"left border", {10, 500}, {1920, 1080}, {1920, 1080}, GRAPHICS, {0, 220}},
        {"right border", {1900, 20}, {1920, 1080}, {1920, 1080}, GRAPHICS, {639, 0}},
        {"just inside", {320, 60}, {1920, 1080}, {1920, 1080}, GRAPHICS, {0, 0}},
        {"hidpi", {320, 240}, {640, 480}, {1280, 960}, GRAPHICS, {320, 240}},
        {"hidpi odd", {321, 241}, {640, 480}, {1280, 960}, GRAPHICS, {321, 241}},
        {"text", {639, 439}, {640, 480}, {640, 480}, TEXT, {639, 399}},
        {"text top border", {5, 10}, {640, 480}, {640, 480}, TEXT, {5, 0}},
        {"shrunk", {620, 496}, {1240, 992}, {1240, 992}, {1280, 1024}, {640, 512}},
        {"shrunk, first", {1, 1}, {1240, 992}, {1240, 992}, {1280, 1024}, {1, 1}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(pc::sdl::picture_pixel(c.point, c.window, c.drawable, c.picture), c.pixel)
            << c.name;
    }
}

TEST(WindowSettingsTest, ScaleIsOneToFour) {
    EXPECT_EQ(pc::sdl::parse_scale("1"), 1);
    EXPECT_EQ(pc::sdl::parse_scale("4"), 4);
    for (const char* bad : {"", "0", "5", "2x", "-1", " 2", "01"}) {
        EXPECT_FALSE(pc::sdl::parse_scale(bad).has_value()) << bad;
    }
}

TEST(WindowSettingsTest, WindowPlaceRoundTripsAndRejectsMalformedText) {
    pc::sdl::WindowPlace place{120, -30, 2, false};
    EXPECT_EQ(pc::sdl::format_window_place(place), "120,-30,2");
    EXPECT_EQ(pc::sdl::parse_window_place("120,-30,2"), place);
    pc::sdl::WindowPlace full{0, 0, 1, true};
    EXPECT_EQ(pc::sdl::parse_window_place(pc::sdl::format_window_place(full)), full);
    for (const char* bad : {"", "1,2", "1,2,0", "1,2,3,half", "a,2,3", "1,2,3,full,9", "1,,3"}) {
        EXPECT_FALSE(pc::sdl::parse_window_place(bad).has_value()) << bad;
    }
}

}  // namespace
