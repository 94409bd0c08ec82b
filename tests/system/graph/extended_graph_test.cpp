// The graphs of the "/S:0" to "/S:3" switches on the extended 256-colour screen: each
// width on the VESA card, the 360 x 480 mode of a card without a known chip, a chip
// without a mode of its own, no mouse, and Print Graph of what is shown.
//
// The pictures are tests/system/golden/extended_graph-WIDTH.png. After a deliberate
// change to the extended graph screen, run
//   QUILLET_UPDATE_GOLDEN=1 build/tests/system_tests --gtest_filter='ExtendedGraph*'
// and look at the new pictures before committing them.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "golden_image.h"
#include "graph/graph_run.h"

namespace graph_test {
namespace {

using calc_screens_test::drew;
using calc_screens_test::run_calculator;

// An overlaid parabola under a cubic, both with their inverses, drawn at HIGH.
const std::string OVERLAY_AND_INVERSES = choose(5, {"1", "0", "0"}) + set_up(3, 1, 1) + item(9) +
                                         item(12) +
                                         choose(6, {"3", "1", "0", "-2", "0"}).substr(6) + item(4);
const std::string LEAVE = item(12) + "key Esc\n";

harness::RunResult run_extended(const std::string& switch_text, const std::string& chip,
                                const std::string& script, const std::string& machine = "") {
    harness::Options options;
    options.args = {switch_text};
    options.env = {{"QUILLET_SVGA", chip}, {"XDG_PICTURES_DIR", "."}};
    if (!machine.empty()) options.env.emplace_back("QUILLET_MACHINE", machine);
    return run_calculator(script, options);
}

// The calculator's dark grey background, which only its palette shows.
bool calculator_colours(const pc::RgbImage& screen) {
    const uint8_t* pixel = screen.pixel(5, 5);
    return screen.width == 640 && pixel[0] == 65 && pixel[1] == 65 && pixel[2] == 65;
}

TEST(ExtendedGraphTest, EveryWidthDrawsItsGraphAndComesBackToTheCalculator) {
    const std::string text = "mode text 80x25", calculator = "mode graphics 640x480";
    const std::vector<std::string> mode_13h_then_360 = {"mode graphics 320x200",
                                                        "mode graphics 360x480"};
    struct Case {
        const char* switch_text;
        const char* chip;
        std::vector<std::string> extended;  // the extended mode's sets as traced
        const char* golden;
    };
    for (const Case& c : {Case{"/S:0", "vesa", {calculator}, "extended_graph-640"},
                          Case{"/S:1", "vesa", {"mode graphics 800x600"}, "extended_graph-800"},
                          Case{"/S:2", "vesa", {"mode graphics 1024x768"}, "extended_graph-1024"},
                          Case{"/S:3", "vesa", {"mode graphics 1280x1024"}, "extended_graph-1280"},
                          // A chip's own mode is 640 x 480 whatever the width.
                          Case{"/S:1", "trident", {calculator}, "extended_graph-640"},
                          Case{"/S:2", "none", mode_13h_then_360, "extended_graph-360"}}) {
        SCOPED_TRACE(std::string(c.switch_text) + " on " + c.chip);
        const auto run = run_extended(
            c.switch_text, c.chip,
            OVERLAY_AND_INVERSES + "move 100 100\nsnap shown\n" + "key Esc\nsnap back\n" + LEAVE);
        EXPECT_EQ(run.exit_code, 0) << run.err;
        // Module entry sets the mode to learn its size and comes back to the
        // calculator's screen; the display sets it again and ends in text mode before
        // the calculator's screen comes back.
        std::vector<std::string> modes = {text, calculator};
        modes.insert(modes.end(), c.extended.begin(), c.extended.end());
        modes.push_back(calculator);
        modes.insert(modes.end(), c.extended.begin(), c.extended.end());
        modes.insert(modes.end(), {text, calculator, text, text});
        EXPECT_EQ(run.trace_starting("mode "), modes);
        // The extended screen has no letters, labels or names.
        EXPECT_FALSE(drew(run, "X'"));
        EXPECT_FALSE(drew(run, "HIGH"));
        EXPECT_FALSE(drew(run, "F'(x)"));
        golden_image::expect_matches(run, "shown", c.golden);
        EXPECT_TRUE(calculator_colours(run.image("back")));
    }
}

// A first-generation Cirrus has no mode of its own: the graphs stay on the
// calculator's screen, with its frame, labels, names and readout.
TEST(ExtendedGraphTest, AChipWithoutAModeLeavesTheGraphsOnTheCalculatorsScreen) {
    const auto run = run_extended("/S:1", "cirrus1", OVERLAY_AND_INVERSES + "key Esc\n" + LEAVE);
    EXPECT_EQ(run.exit_code, 0) << run.err;
    for (const std::string& mode : run.trace_starting("mode graphics"))
        EXPECT_EQ(mode, "mode graphics 640x480");
    EXPECT_TRUE(drew(run, "X'"));
    EXPECT_TRUE(drew(run, "-16"));  // the x range of the 640-wide screen
    EXPECT_TRUE(drew(run, "HIGH"));
    EXPECT_TRUE(drew(run, "F'(x)"));
}

// Without a mouse a key ends the display; Print Graph saves the picture the display
// showed, pointer-less in both, and the calculator comes back after each.
TEST(ExtendedGraphTest, WithoutAMouseAKeyEndsTheDisplayAndPrintSavesWhatItShowed) {
    const std::string script = "key space\n" + choose(5, {"1", "0", "-4"}) + set_up(2, 1, 1) +
                               item(1) + "snap shown\nkey space\nsnap back\n" + item(8) +
                               "snap message\nkey space\n" + LEAVE;
    const auto run = run_extended("/S:2", "vesa", script, "mouse=none");
    EXPECT_EQ(run.exit_code, 0) << run.err;
    EXPECT_TRUE(run.trace_starting("pointer 2").empty());  // no cross-hair
    EXPECT_EQ(messages(run),
              std::vector<std::string>{"Graph Saved As graph-001.png In " +
                                       std::filesystem::canonical(run.dir()).string()});
    const pc::RgbImage shown = run.image("shown");
    EXPECT_EQ(shown.width, 1024);
    EXPECT_EQ(shown.height, 768);
    const auto printed = pc::decode_png(run.file("graph-001.png"));
    ASSERT_TRUE(printed.has_value());
    EXPECT_TRUE(*printed == shown);
    EXPECT_TRUE(calculator_colours(run.image("back")));
    EXPECT_TRUE(calculator_colours(run.image("message")));
}

}  // namespace
}  // namespace graph_test
