// The title screen: keys, clicks, hover shapes, the ABOUT box and the manual launch.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "harness.h"

namespace {

namespace fs = std::filesystem;
using harness::Options;
using harness::RunResult;

// Where the buttons are on screen (one pixel inside their edges).
constexpr const char* CLICK_CALCULATOR = "click 320 95\n";
constexpr const char* CLICK_HELP = "click 320 160\n";
constexpr const char* CLICK_EXIT = "click 320 220\n";
// Clicking the title opens the ABOUT box, as the key A does.
constexpr const char* CLICK_TITLE = "click 300 30\n";

RunResult quillet(const std::string& script, Options options = {}) {
    return harness::run_program("quillet", script, options);
}

// The title line is traced whenever the title screen is drawn, so the count is one for the start
// and one more for each return from the calculator or the viewer. Closing the ABOUT box adds none.
std::size_t title_draws(const RunResult& run) {
    return run.trace_starting("text 99 5 7 6 0 5 \"Quillet Ver 1.00\"").size();
}

std::size_t about_boxes(const RunResult& run) {
    auto lines = run.trace_starting("text ");
    return std::count_if(lines.begin(), lines.end(), [](const std::string& line) {
        // The search includes the opening quote, the padding and the closing quote, so a longer
        // text that merely contains the word is not counted.
        return line.find("\"                  ABOUT\"") != std::string::npos;
    });
}

TEST(TitleMenuTest, KeysWorkInEitherCase) {
    // The counts follow from the scripts. In the second case the title is drawn at the start and
    // after each of two visits to the calculator, which makes 3. In the third the box opens twice
    // and any key closes it, even "x". "z" and Enter do nothing.
    struct Case {
        std::string script;
        std::size_t title_draws, about_boxes;
    } cases[] = {
        {"key Alt+X\n", 1, 0},
        // The calculator is left with its own Alt+X, or the right button.
        {"key c\nkey Alt+X\nkey C\nclick 300 300 right\nkey Alt+X\n", 3, 0},
        {"key a\nkey space\nkey A\nkey x\nkey Alt+X\n", 1, 2},
        {"key z\nkey Enter\nkey Alt+X\n", 1, 0},
    };
    for (const Case& c : cases) {
        RunResult run = quillet(c.script);
        EXPECT_EQ(run.exit_code, 0) << c.script << run.err;
        EXPECT_EQ(title_draws(run), c.title_draws) << c.script;
        EXPECT_EQ(about_boxes(run), c.about_boxes) << c.script;
    }
}

TEST(TitleMenuTest, ButtonsCountOnlyWhenReleasedOnThem) {
    // Exit ends the program, so a script that finishes with exit code 0 proves that the last
    // release counted. The number of title draws shows whether the calculator was opened before
    // it: 2 if it was, 1 if not.
    struct Case {
        std::string script;
        int exit_code;
        std::size_t title_draws;
    } cases[] = {
        {CLICK_EXIT, 0, 1},
        {std::string(CLICK_CALCULATOR) + "key Alt+X\n" + CLICK_EXIT, 0, 2},
        // Pressed on the calculator button, released outside: nothing starts.
        {"move 320 95\ndown left\nmove 320 300\nup left\n" + std::string(CLICK_EXIT), 0, 1},
        // Left on Exit's face after leaving and coming back still counts.
        {"move 320 220\ndown left\nmove 500 400\nmove 321 221\nup left\n", 0, 1},
    };
    for (const Case& c : cases) {
        RunResult run = quillet(c.script);
        EXPECT_EQ(run.exit_code, c.exit_code) << c.script << run.err;
        EXPECT_EQ(title_draws(run), c.title_draws) << c.script;
    }
}

TEST(TitleMenuTest, PointerFrownsOverExit) {
    RunResult run = quillet("move 320 220\nmove 100 400\nmove 300 230\nkey Alt+X\n");
    // Shape 8 is the ordinary pointer and 9 the one over Exit. The four lines are the start, the
    // move onto Exit, the move away and the move back to another point of the same button.
    EXPECT_EQ(run.trace_starting("pointer "),
              (std::vector<std::string>{"pointer 8", "pointer 9", "pointer 8", "pointer 9"}));
}

TEST(TitleMenuTest, AboutBoxClosesOnRightClickOrKeyButNotLeftClick) {
    // The first click at 200 200 is a left one and has to leave the box open for the first
    // snapshot; the same spot with the right button closes it before the second.
    RunResult run = quillet(std::string(CLICK_TITLE) + "click 200 200\nsnap open\n" +
                            "click 200 200 right\nsnap closed\nkey Alt+X\n");
    EXPECT_EQ(run.exit_code, 0) << run.err;
    EXPECT_EQ(about_boxes(run), 1u);
    pc::RgbImage open = run.image("open"), closed = run.image("closed");
    // pixel() is only used once the picture is known to have its full width.
    ASSERT_EQ(open.width, 640);
    // Inside the popup: its black face while open, the title screen's grey after.
    EXPECT_EQ(open.pixel(300, 280)[0], 0);
    EXPECT_EQ(closed.pixel(300, 280)[0], 121);
}

// A program folder holding a copy of quillet and a stand-in viewer that records its
// arguments and ends with the given code.
Options with_stand_in_viewer(int exit_code) {
    Options options;
    // The lambda runs after this function has returned, so it has to hold its own copy of
    // exit_code.
    options.prepare = [exit_code](const fs::path& dir) {
        fs::copy_file(harness::program_path("quillet"), dir / "quillet");
        std::ofstream viewer(dir / "Tamo");
        // "$@" keeps each argument whole and printf writes one to a line, so a path with spaces
        // stays one line. The file lands in the working folder, where the test reads it.
        viewer << "#!/bin/sh\nprintf '%s\\n' \"$@\" > viewer-args\nexit " << exit_code << "\n";
        viewer.close();
        // A file made by ofstream may not be executed, so the permission has to be added before
        // quillet can start it.
        fs::permissions(dir / "Tamo", fs::perms::owner_all);
    };
    // With no usable PATH, the only viewer to be found is the one in the program's own folder.
    options.env.emplace_back("PATH", "/nonexistent");
    return options;
}

// The "./" starts the copy that prepare put into the run's folder, so the viewer is looked for
// beside that copy and not beside the built program.
RunResult quillet_in_its_folder(const std::string& script, const Options& options) {
    Options copy = options;
    return harness::run_program("./quillet", script, copy);
}

TEST(TitleMenuTest, HelpStartsTheViewerWithTheFixedArguments) {
    Options options = with_stand_in_viewer(0);
    options.args = {"/B"};
    RunResult run = quillet_in_its_folder(std::string(CLICK_HELP) + "key Alt+X\n", options);
    EXPECT_EQ(run.exit_code, 0) << run.err;
    std::string manual = (run.dir() / "Manual.Doc").string();
    // The trace shows the DOS name Tamo.Exe, although the file that runs is called Tamo. /B is
    // handed on from quillet's own command line as the last argument.
    EXPECT_EQ(run.trace_starting("exec "),
              (std::vector<std::string>{"exec \"Tamo.Exe\" \"407215\" \"" + manual +
                                        "\" \"20\" \"/B\""}));
    // What the viewer received has to agree with the trace, argument by argument.
    EXPECT_EQ(run.file("viewer-args"), "407215\n" + manual + "\n20\n/B\n");
    EXPECT_EQ(title_draws(run), 2u);
}

TEST(TitleMenuTest, FailingViewerLeavesAKeyWait) {
    // F1 and h both start the viewer. In the last case the wait after the failed viewer takes
    // Alt+X as its key, so nothing is left for the menu and the script runs out with 125.
    struct Case {
        int viewer_exit;
        std::string script;
        int exit_code;
    } cases[] = {
        // Code 0: straight back; the script's F1, h and Alt+X go to the menu.
        {0, "key F1\nkey h\nkey Alt+X\n", 0},
        // Another code: each launch waits for a key first.
        {3, "key F1\nkey space\nkey h\nkey space\nkey Alt+X\n", 0},
        {3, "key F1\nkey Alt+X\n", 125},
    };
    for (const Case& c : cases) {
        RunResult run = quillet_in_its_folder(c.script, with_stand_in_viewer(c.viewer_exit));
        EXPECT_EQ(run.exit_code, c.exit_code) << c.script << run.err;
    }
}

TEST(TitleMenuTest, ViewerThatCannotStartIsReported) {
    Options options;
    options.prepare = [](const fs::path& dir) {
        fs::copy_file(harness::program_path("quillet"), dir / "quillet");
    };
    options.env.emplace_back("PATH", "/nonexistent");
    // The snapshot falls in the key wait after the failed start; the space ends that wait and
    // Alt+X then reaches the menu.
    RunResult run = quillet_in_its_folder("key h\nsnap failed\nkey space\nkey Alt+X\n", options);
    EXPECT_EQ(run.exit_code, 0) << run.err;
    std::vector<std::string> screen = run.screen_text("failed");
    ASSERT_EQ(screen.size(), 25u);
    // The text screen is showing again, with the start-up heading still in row 0 and the error
    // right below it.
    EXPECT_EQ(screen[0].substr(0, 13), "Quillet v1.00");
    EXPECT_EQ(screen[1].substr(0, 51), "ERROR Loading Tamo.Exe  : No such file or directory");
    EXPECT_EQ(screen[2].substr(0, 30), "Press any key to continue. . .");
}

TEST(TitleMenuTest, BreakKeysBeepAndChangeNothing) {
    // Each of the three keys beeps once. The title is not drawn again, and the menu still answers
    // Alt+X.
    RunResult run = quillet("key Ctrl+C\nkey Ctrl+Break\nkey Alt+PgDn\nsnap after\nkey Alt+X\n");
    EXPECT_EQ(run.exit_code, 0) << run.err;
    EXPECT_EQ(run.trace_starting("beep 1000 20").size(), 3u);
    EXPECT_EQ(title_draws(run), 1u);
}

}  // namespace
