#include <array>

#include "unit/platform/gfx/gfx_fixture.h"

namespace gfx::test {

namespace {

using DrawingTest = GraphicsTest;

TEST_F(DrawingTest, CoordinatesAreRelativeToTheViewport) {
    setviewport(100, 50, 200, 150, 1);
    putpixel(0, 0, 4);
    putpixel(10, 20, 5);
    EXPECT_EQ(pixel(100, 50), 4);
    EXPECT_EQ(pixel(110, 70), 5);
    EXPECT_EQ(getpixel(10, 20), 5u);
    setcolor(6);
    line(0, 5, 3, 5);
    EXPECT_EQ(count(6, 100, 55, 103, 55), 4);
}

TEST_F(DrawingTest, ClippingStopsAtTheViewportEdge) {
    setviewport(100, 100, 199, 199, 1);
    setcolor(2);
    line(-50, 50, 150, 50);
    EXPECT_EQ(count(2), 100);  // x 100..199 on screen row 150
    EXPECT_EQ(pixel(100, 150), 2);
    EXPECT_EQ(pixel(199, 150), 2);
    EXPECT_EQ(pixel(99, 150), 0);
    EXPECT_EQ(pixel(200, 150), 0);
    setfillstyle(SOLID_FILL, 3);
    bar(90, 90, 120, 120);
    EXPECT_EQ(drawn(195, 185, 215, 215).right, 199);
    EXPECT_EQ(pixel(200, 190), 0);
}

TEST_F(DrawingTest, WithoutClippingDrawingReachesTheScreenEdgeOnly) {
    setviewport(100, 100, 199, 199, 0);
    setcolor(2);
    line(-150, 0, 600, 0);
    EXPECT_EQ(count(2), 640);
}

TEST_F(DrawingTest, ClearviewportFillsOnlyTheViewportWithColourZero) {
    setfillstyle(SOLID_FILL, 7);
    bar(0, 0, 639, 479);
    setviewport(10, 20, 30, 40, 1);
    clearviewport();
    EXPECT_EQ(count(0), 21 * 21);
    EXPECT_EQ(pixel(10, 20), 0);
    EXPECT_EQ(pixel(30, 40), 0);
    EXPECT_EQ(pixel(9, 20), 7);
    EXPECT_EQ(pixel(31, 40), 7);
}

TEST_F(DrawingTest, BarFillsWithoutOutline) {
    setcolor(11);
    setfillstyle(SOLID_FILL, 7);
    bar(10, 10, 20, 15);
    EXPECT_EQ(count(7), 11 * 6);
    EXPECT_EQ(count(11), 0);
}

TEST_F(DrawingTest, EmptyFillPaintsTheBackground) {
    setfillstyle(SOLID_FILL, 7);
    bar(0, 0, 50, 50);
    setfillstyle(EMPTY_FILL, 7);
    bar(10, 10, 20, 20);
    EXPECT_EQ(count(0, 0, 0, 50, 50), 11 * 11);
}

TEST_F(DrawingTest, Bar3dOfDepthZeroFillsAndOutlinesWithOrWithoutTop) {
    for (int top_flag : {0, 1}) {
        SCOPED_TRACE(top_flag);
        clearviewport();
        setcolor(11);
        setfillstyle(SOLID_FILL, 7);
        bar3d(10, 10, 20, 15, 0, top_flag);
        EXPECT_EQ(count(7), 9 * 4);            // interior
        EXPECT_EQ(count(11), 2 * 11 + 2 * 4);  // the outline
        for (auto [x, y] : {std::pair{10, 10}, {20, 10}, {10, 15}, {20, 15}, {15, 10}, {15, 15}})
            EXPECT_EQ(pixel(x, y), 11);
        EXPECT_EQ(drawn().right, 20);
        EXPECT_EQ(drawn().top, 10);
    }
}

TEST_F(DrawingTest, Bar3dWithDepthRecedesUpAndRight) {
    setcolor(11);
    setfillstyle(SOLID_FILL, 7);
    bar3d(10, 20, 30, 40, 5, 1);
    EXPECT_EQ(pixel(35, 15), 11);  // the far top corner
    EXPECT_EQ(pixel(35, 35), 11);  // the far bottom corner
    EXPECT_EQ(drawn().top, 15);
    EXPECT_EQ(drawn().right, 35);
}

TEST_F(DrawingTest, ThickLinesAreThreePixelsAcross) {
    setcolor(9);
    setlinestyle(SOLID_LINE, 0, THICK_WIDTH);
    line(10, 10, 50, 10);
    line(100, 10, 100, 50);
    EXPECT_EQ(count(9, 0, 0, 60, 60), 41 * 3);
    EXPECT_EQ(pixel(30, 9), 9);
    EXPECT_EQ(pixel(30, 11), 9);
    EXPECT_EQ(pixel(99, 30), 9);
    EXPECT_EQ(pixel(101, 30), 9);
    setlinestyle(SOLID_LINE, 0, NORM_WIDTH);
    line(10, 100, 50, 100);
    EXPECT_EQ(count(9, 0, 90, 60, 110), 41);
}

TEST_F(DrawingTest, InvalidLineStyleIsRefused) {
    setlinestyle(SOLID_LINE, 0, 2);
    EXPECT_EQ(graphresult(), grError);
    setcolor(9);
    line(0, 0, 10, 0);
    EXPECT_EQ(count(9), 11);
}

TEST_F(DrawingTest, FillpolyFillsATriangleAndOutlinesIt) {
    setcolor(15);
    setfillstyle(SOLID_FILL, 4);
    const std::array<int, 6> triangle = {100, 100, 200, 100, 150, 150};
    fillpoly(3, triangle.data());
    EXPECT_EQ(pixel(150, 120), 4);   // inside
    EXPECT_EQ(pixel(150, 100), 15);  // on the top edge
    EXPECT_EQ(pixel(150, 150), 15);  // the apex
    EXPECT_EQ(pixel(110, 140), 0);   // outside, left of the slope
    EXPECT_EQ(pixel(150, 151), 0);
    Bounds b = drawn();
    EXPECT_EQ(b.left, 100);
    EXPECT_EQ(b.right, 200);
    EXPECT_EQ(b.top, 100);
    EXPECT_EQ(b.bottom, 150);
    for (int y = 101; y < 150; ++y) {  // every row is one solid run
        Bounds row = drawn(0, y, 639, y);
        EXPECT_EQ(count(0, row.left, y, row.right, y), 0) << y;
    }
}

TEST_F(DrawingTest, DrawpolyJoinsThePointsInOrder) {
    setcolor(5);
    const std::array<int, 6> path = {10, 10, 20, 10, 20, 20};
    drawpoly(3, path.data());
    EXPECT_EQ(count(5), 21);
    EXPECT_EQ(pixel(15, 15), 0);  // not closed
}

TEST_F(DrawingTest, RectangleAndCircleOutline) {
    setcolor(3);
    rectangle(10, 10, 20, 20);
    EXPECT_EQ(count(3), 40);
    clearviewport();
    circle(100, 100, 10);
    for (auto [x, y] : {std::pair{110, 100}, {90, 100}, {100, 110}, {100, 90}})
        EXPECT_EQ(pixel(x, y), 3);
    EXPECT_EQ(pixel(100, 100), 0);
    Bounds b = drawn();
    EXPECT_EQ(b.right - b.left, 20);
    EXPECT_EQ(b.bottom - b.top, 20);
}

TEST_F(DrawingTest, LinetoDrawsFromTheCurrentPosition) {
    setcolor(2);
    moveto(10, 10);
    lineto(20, 10);
    lineto(20, 20);
    EXPECT_EQ(count(2), 21);
    EXPECT_EQ(pixel(20, 20), 2);
}

}  // namespace

}  // namespace gfx::test
