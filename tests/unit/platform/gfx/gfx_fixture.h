// A fresh 640 x 480 screen for each graphics test, and pixel helpers.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>

#include "platform/gfx/graphics.h"
#include "platform/machine/machine.h"

namespace gfx::test {

struct Bounds {
    int left = INT_MAX, top = INT_MAX, right = INT_MIN, bottom = INT_MIN;
    bool empty() const { return left > right; }
};

class GraphicsTest : public ::testing::Test {
  protected:
    void SetUp() override {
        pc::machine().overrides.adapter.reset();
        int driver = VGA, mode = VGAHI;
        initgraph(driver, mode, "");
        ASSERT_EQ(graphresult(), grOk);
    }
    void TearDown() override { pc::machine().overrides.adapter.reset(); }

    static pc::Display& display() { return pc::machine().display; }
    static int pixel(int x, int y) { return display().pixels[y * display().width + x]; }

    // Screen pixels that are not colour 0, within the rectangle (inclusive).
    static Bounds drawn(int left = 0, int top = 0, int right = 639, int bottom = 479) {
        Bounds b;
        for (int y = top; y <= bottom; ++y)
            for (int x = left; x <= right; ++x)
                if (pixel(x, y)) {
                    b.left = std::min(b.left, x), b.right = std::max(b.right, x);
                    b.top = std::min(b.top, y), b.bottom = std::max(b.bottom, y);
                }
        return b;
    }
    static int count(int colour, int left = 0, int top = 0, int right = 639, int bottom = 479) {
        int n = 0;
        for (int y = top; y <= bottom; ++y)
            for (int x = left; x <= right; ++x) n += pixel(x, y) == colour;
        return n;
    }
};

}  // namespace gfx::test
