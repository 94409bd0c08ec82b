// The extended graph screen end to end: each "/S:n" width on the default VESA card,
// the 360 x 480 mode without a chip, a chip's own mode, and the mouse in each.
// The pictures are tests/system/golden/extended-WIDTH.png (and extended-360.png).
// After a deliberate change to them, run with QUILLET_UPDATE_GOLDEN=1, as in
//   QUILLET_UPDATE_GOLDEN=1 build/tests/system_tests --gtest_filter='ExtendedScreen*'
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "golden_image.h"
#include "harness.h"

namespace {

using harness::Options;
using harness::RunResult;

const std::string PROGRAM = std::string(QUILLET_TEST_PROGRAMS_DIR) + "/extended_screen";

RunResult run_screen(const std::string& switch_text, const std::string& chip,
                     const std::string& script) {
    Options options;
    options.args = {switch_text};
    if (!chip.empty()) options.env = {{"QUILLET_SVGA", chip}};
    return harness::run_program(PROGRAM, script, options);
}

TEST(ExtendedScreenTest, EveryWidthOnTheVesaCardMatchesItsGoldenPicture) {
    struct Case {
        const char* switch_text;
        int width, height;
    };
    for (Case c :
         {Case{"/S:0", 640, 480}, {"/S:1", 800, 600}, {"/S:2", 1024, 768}, {"/S:3", 1280, 1024}}) {
        std::string size = std::to_string(c.width) + "x" + std::to_string(c.height);
        RunResult run = run_screen(c.switch_text, "", "snap screen\nclick 5000 5000\nkey Esc\n");
        EXPECT_EQ(run.exit_code, 0) << run.err;
        EXPECT_EQ(run.out, size + "\npress " + std::to_string(c.width - 1) + " " +
                               std::to_string(c.height - 1) + "\n");
        EXPECT_EQ(run.trace_starting("mode graphics"),
                  std::vector<std::string>{"mode graphics " + size});
        EXPECT_EQ(run.trace_starting("mode text").size(), 1u);  // back to text at the end
        golden_image::expect_matches(run, "screen", "extended-" + std::to_string(c.width));
    }
}

TEST(ExtendedScreenTest, WithoutAChipThe360x480ModeIsShownAt4To3) {
    RunResult run = run_screen("/S:1", "none", "snap screen\nclick 359 200\nkey Esc\n");
    EXPECT_EQ(run.exit_code, 0) << run.err;
    EXPECT_EQ(run.out, "360x480\npress 359 200\n");
    EXPECT_EQ(run.image("screen").width, 640);
    EXPECT_EQ(run.image("screen").height, 480);
    golden_image::expect_matches(run, "screen", "extended-360");
}

TEST(ExtendedScreenTest, AChipDrawsInItsOwnMode) {
    RunResult run = run_screen("/S:0", "paradise", "snap screen\nclick 1 1\nkey Esc\n");
    EXPECT_EQ(run.exit_code, 0) << run.err;
    EXPECT_EQ(run.out, "640x480\npress 1 1\n");
    golden_image::expect_same(run, "screen", "extended-640");
}

TEST(ExtendedScreenTest, AnUnknownChipIsOneLineAndExitCode125) {
    RunResult run = run_screen("/S:0", "s3", "key Esc\n");
    EXPECT_EQ(run.exit_code, 125);
    EXPECT_EQ(run.err, "QUILLET_SVGA: \"s3\" is not a known chip\n");
    EXPECT_EQ(run.out, "");
}

}  // namespace
