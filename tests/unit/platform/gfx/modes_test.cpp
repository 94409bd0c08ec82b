#include "unit/platform/gfx/gfx_fixture.h"

namespace gfx::test {

namespace {

struct DetectCase {
    std::optional<pc::Adapter> adapter;
    int driver, mode;
};

class DetectTest : public GraphicsTest, public ::testing::WithParamInterface<DetectCase> {};

TEST_P(DetectTest, ReportsTheAdapterTheMachineHas) {
    pc::machine().overrides.adapter = GetParam().adapter;
    int driver = -99, mode = -99;
    detectgraph(driver, mode);
    EXPECT_EQ(driver, GetParam().driver);
    if (driver >= 0) {
        EXPECT_EQ(mode, GetParam().mode);
    }
    EXPECT_EQ(graphresult(), driver >= 0 ? grOk : grNotDetected);
}

INSTANTIATE_TEST_SUITE_P(Adapters, DetectTest,
                         ::testing::Values(DetectCase{pc::Adapter::vga, VGA, VGAHI},
                                           DetectCase{pc::Adapter::ibm8514, IBM8514, IBM8514HI},
                                           DetectCase{pc::Adapter::ega, EGA, 1},
                                           DetectCase{pc::Adapter::none, grNotDetected, 0},
                                           DetectCase{std::nullopt, VGA, VGAHI}));

using ModesTest = GraphicsTest;

TEST_F(ModesTest, InitgraphEntersVgaHighResolution) {
    EXPECT_EQ(display().mode, pc::VideoMode::graphics);
    EXPECT_EQ(getmaxx(), 639);
    EXPECT_EQ(getmaxy(), 479);
    EXPECT_EQ(getgraphmode(), VGAHI);
    viewporttype v;
    getviewsettings(v);
    EXPECT_EQ(v.right, 639);
    EXPECT_EQ(v.bottom, 479);
    EXPECT_TRUE(v.clip);
}

TEST_F(ModesTest, FailuresAreReportedOnceWithTheirMessage) {
    pc::machine().overrides.adapter = pc::Adapter::none;
    int driver = DETECT, mode = 0;
    initgraph(driver, mode, "");
    int result = graphresult();
    EXPECT_EQ(result, grNotDetected);
    EXPECT_STREQ(grapherrormsg(result), "Graphics hardware not detected");
    EXPECT_EQ(graphresult(), grOk);  // reading clears it

    pc::machine().overrides.adapter.reset();
    driver = VGA, mode = 7;
    initgraph(driver, mode, "");
    EXPECT_EQ(graphresult(), grInvalidMode);
    EXPECT_STREQ(grapherrormsg(grInvalidMode), "Invalid graphics mode for selected driver");
}

TEST_F(ModesTest, DetectedDriverIsEntered) {
    int driver = DETECT, mode = 0;
    initgraph(driver, mode, "");
    EXPECT_EQ(graphresult(), grOk);
    EXPECT_EQ(driver, VGA);
    EXPECT_EQ(mode, VGAHI);
}

TEST_F(ModesTest, TextModeAndBackResetsTheKernel) {
    setviewport(10, 10, 100, 100, 1);
    setcolor(3);
    restorecrtmode();
    EXPECT_EQ(display().mode, pc::VideoMode::text);
    setgraphmode(VGAHI);
    EXPECT_EQ(display().mode, pc::VideoMode::graphics);
    EXPECT_EQ(display().width, 640);
    EXPECT_EQ(display().height, 480);
    viewporttype v;
    getviewsettings(v);
    EXPECT_EQ(v.left, 0);
    EXPECT_EQ(getcolor(), 15);
    closegraph();
    EXPECT_EQ(display().mode, pc::VideoMode::text);
}

TEST_F(ModesTest, RegistrationAcceptsTheLinkedInDriverAndFonts) {
    EXPECT_GE(registerbgidriver(VGA), 0);
    for (int font : {TRIPLEX_FONT, SMALL_FONT, SANS_SERIF_FONT, SCRIPT_FONT})
        EXPECT_GE(registerbgifont(font), 0);
    EXPECT_LT(registerbgifont(5), 0);
    EXPECT_EQ(graphresult(), grInvalidFontNum);
}

TEST_F(ModesTest, DrawingInTextModeDoesNotTouchMemory) {
    closegraph();
    display().pixels.clear();
    bar(0, 0, 639, 479);
    outtextxy(10, 10, "text");
    putpixel(5, 5, 3);
    EXPECT_EQ(getpixel(5, 5), 0u);
}

}  // namespace

}  // namespace gfx::test
