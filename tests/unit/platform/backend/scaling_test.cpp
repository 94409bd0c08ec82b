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

TEST(ScalingTest, PictureIsIntegerScaledAndCentred) {
    struct Case {
        Size picture, drawable;
        Placement placement;
    } cases[] = {
        {GRAPHICS, {640, 480}, {0, 0, 1}},
        {GRAPHICS, {1280, 960}, {0, 0, 2}},
        {GRAPHICS, {1000, 700}, {180, 110, 1}},
        {GRAPHICS, {1920, 1080}, {320, 60, 2}},  // full screen
        {TEXT, {1280, 960}, {0, 80, 2}},
        {GRAPHICS, {600, 400}, {-20, -40, 1}},  // smaller than the picture: clipped
        {GRAPHICS, {3000, 2000}, {220, 40, 4}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(pc::sdl::place_picture(c.picture, c.drawable), c.placement)
            << c.drawable.width << "x" << c.drawable.height;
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
