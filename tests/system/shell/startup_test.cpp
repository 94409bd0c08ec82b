// The calculator's start-up in the text screen: probe lines, notices, usage, exit codes.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "harness.h"

namespace {

using harness::Options;
using harness::RunResult;

// Comes first both before the usage text and before the probe lines, so the tests that compare the
// whole output begin with it.
const std::string HEADER =
    "Quillet v1.00 - Scientific Calculator\n"
    "\nTESTS IN PROGRESS. . .\n"
    "══════════════════════\n";

// Together with HEADER this has to be the complete output: no probe line may come between the two
// or after them.
const std::string USAGE =
    "\nSyntax:   Quillet [option [option...]]\n"
    " option is any of the following:\n"
    " /c         Bypasses initial menu\n"
    " /h         Displays the Users Manual\n"
    " /b         Use BIOS calls for help function's display.\n"
    " /?         Displays this help screen\n"
    " /s:mode    Mode for display\n"
    "  modes available :0 = 640x480\n"
    "                   1 = 800x600\n"
    "                   2 = 1024x768\n"
    "                   3 = 1280x1024\n";

// Here machine is a comma-separated list of settings such as "mouse=none,memory=5000". When it is
// empty, QUILLET_MACHINE is not passed at all, and the test runs on the default machine.
RunResult quillet(const std::string& script, std::vector<std::string> args = {},
                  std::string machine = "") {
    Options options;
    options.args = std::move(args);
    if (!machine.empty()) options.env.emplace_back("QUILLET_MACHINE", machine);
    return harness::run_program("quillet", script, options);
}

bool contains(const std::string& text, const std::string& part) {
    return text.find(part) != std::string::npos;
}

TEST(StartupTest, UsageTextAloneForQuestionMarkOrUnknownArguments) {
    // "/?" wins over a valid switch beside it, and "/S:9" counts as unknown because the modes run
    // from 0 to 3. The script is empty, so these runs have to finish without waiting for a key.
    for (std::vector<std::string> args :
         {std::vector<std::string>{"/?"}, {"/?", "/C"}, {"nonsense"}, {"/S:9"}}) {
        RunResult run = quillet("", args);
        EXPECT_EQ(run.exit_code, 0) << run.err;
        EXPECT_EQ(run.out, HEADER + USAGE) << args[0];
    }
}

TEST(StartupTest, ProbeLinesOfAnOrdinaryMachine) {
    // Alt+X leaves the title screen once every probe has succeeded. The machine settings map
    // directly to the lines below: fpu=3 is reported as 80387, and the mouse line names both the
    // type and the IRQ.
    RunResult run = quillet("key Alt+X\n", {}, "cpu=386,fpu=3,mouse=serial,irq=4");
    EXPECT_EQ(run.exit_code, 0) << run.err;
    EXPECT_EQ(run.out, HEADER +
                           "\nSeeking Processor type :80386 --> (Success)\n"
                           "Seeking NPX/FPU :80387 --> (Success)\n"
                           "Seeking VGA-Entry :VGA, COLOUR --> (Success)\n"
                           "Installing Interrupt Handlers : --> (Success)\n"
                           "Checking for mouse :Serial Mouse Driver on IRQ 4 --> (Success)\n");
}

TEST(StartupTest, EachProbeBranchReportsItsLine) {
    // Each case changes only the settings it is about and looks for its own line, so the other
    // probe lines may be anything. The /B and /S:1 cases also show that the mouse line is still
    // printed with a switch given.
    struct Case {
        std::string machine;
        std::vector<std::string> args;
        std::string line;
    } cases[] = {
        {"cpu=286", {}, "Seeking Processor type :80286 --> (Success)\n"},
        {"fpu=0", {}, "Seeking NPX/FPU :None --> (Success)\n"},
        {"fpu=1", {}, "Seeking NPX/FPU :8087 --> (Success)\n"},
        {"fpu=2", {}, "Seeking NPX/FPU :80287 --> (Success)\n"},
        {"fpu=4", {}, "Seeking NPX/FPU :80487 (built-in) --> (Success)\n"},
        {"adapter=ibm8514", {}, "Seeking VGA-Entry :IBM8514, COLOUR --> (Success)\n"},
        {"mono=1", {}, "Seeking VGA-Entry :VGA, MONOCHROME --> (Success)\n"},
        {"mouse=ps2,irq=12", {}, "Checking for mouse :PS/2 Mouse Driver on IRQ 12"},
        {"mouse=bus,irq=5", {"/B"}, "Checking for mouse :Bus Mouse Driver on IRQ 5"},
        {"mouse=inport,irq=2", {"/S:1"}, "Checking for mouse :InPort Mouse Driver on IRQ 2"},
        {"mouse=hp,irq=3", {}, "Checking for mouse :HP Mouse Driver on IRQ 3"},
    };
    for (const Case& c : cases) {
        RunResult run = quillet("key Alt+X\n", c.args, c.machine);
        EXPECT_EQ(run.exit_code, 0) << c.machine << run.err;
        EXPECT_TRUE(contains(run.out, c.line)) << c.machine << "\n" << run.out;
    }
}

TEST(StartupTest, FailedChecksEndWithCodeOneAndLeaveTheirLines) {
    // Only the end of the output is compared, because the checks fail at different points and the
    // number of lines before the message differs.
    struct Case {
        std::string machine;
        std::string ending;
    } cases[] = {
        {"cpu=88",
         "Seeking Processor type :8088\n"
         "  Sorry, You must have at least an 80286 or better processor.\n"
         "  An 8088 will not do ! --> (Failed)\n"},
        {"cpu=186",
         "Seeking Processor type :80186\n"
         "  Sorry, You must have at least an 80286 or better processor.\n"
         "  An 80186 will not do ! --> (Failed)\n"},
        {"adapter=ega",
         "Seeking VGA-Entry :\n"
         "Sorry, you must have at least a colour VGA display adapter. --> (Failed)\n"},
        {"adapter=none",
         "Seeking VGA-Entry :\n"
         "Sorry, you must have at least a colour VGA display adapter. --> (Failed)\n"},
        {"memory=100", "Error - not enough memory for screen initialization\n"},
    };
    for (const Case& c : cases) {
        // The script is empty: a failed check has to end the program by itself, without waiting
        // for a key.
        RunResult run = quillet("", {}, c.machine);
        EXPECT_EQ(run.exit_code, 1) << c.machine << run.err;
        // If the output were shorter than the ending, the unsigned subtraction below would wrap
        // round and substr would throw.
        ASSERT_GE(run.out.size(), c.ending.size()) << c.machine;
        EXPECT_EQ(run.out.substr(run.out.size() - c.ending.size()), c.ending) << c.machine;
        // The lines stay on the screen: the DOS screen is not put back.
        std::vector<std::string> screen = run.screen_text("quillet-exit");
        ASSERT_EQ(screen.size(), 25u);
        EXPECT_EQ(screen[0].substr(0, 13), "Quillet v1.00");
    }
}

TEST(StartupTest, MissingMouseNoticeIsErasedAfterAKey) {
    // The space answers the mouse notice. The snapshot is then taken at the low memory question,
    // which 5000 bytes brings up, and N declines to go on.
    RunResult run = quillet("key space\nsnap warning\nkey N\n", {}, "mouse=none,memory=5000");
    EXPECT_EQ(run.exit_code, 0) << run.err;
    std::vector<std::string> screen = run.screen_text("warning");
    ASSERT_EQ(screen.size(), 25u);
    // The probe line itself stays. The notice below it is gone: row 10 is blank again and the
    // memory warning starts on row 11.
    EXPECT_EQ(screen[9].substr(0, 56), "Checking for mouse :No Mouse Driver Installed! --> (Succ");
    EXPECT_EQ(screen[10], std::string(80, ' '));
    EXPECT_EQ(screen[11].substr(0, 10), "WARNING! :");
    std::vector<std::string> attributes = run.screen_attributes("warning");
    // Two hex digits describe each cell, and "Checking for mouse :" is 20 characters long, so this
    // is the "N" of "No Mouse Driver". In 87 the top bit means blinking and 07 is light grey.
    EXPECT_EQ(attributes[9].substr(2 * 20, 2), "87");  // blinking light grey
}

TEST(StartupTest, CtrlBreakAtTheMouseNoticeQuits) {
    // Quitting here is a normal end with code 0. It beeps once, and the graphics screen is never
    // opened.
    RunResult run = quillet("key Ctrl+Break\n", {}, "mouse=none");
    EXPECT_EQ(run.exit_code, 0) << run.err;
    EXPECT_EQ(run.trace_starting("mode graphics").size(), 0u);
    EXPECT_EQ(run.trace_starting("beep 1000 20").size(), 1u);
}

TEST(StartupTest, LowMemoryWarningFromBelow260000Bytes) {
    // The limit is tested on both sides: 260000 bytes pass without a question and 259999 bring it
    // up. "x" is no answer and leaves the question open for "n". With /C even 5000 bytes go
    // straight to graphics.
    struct Case {
        std::string machine;
        std::vector<std::string> args;
        std::string script;
        bool warned;
        bool graphics;
    } cases[] = {
        {"memory=260000", {}, "key Alt+X\n", false, true},
        {"memory=259999", {}, "key x\nkey n\n", true, false},
        {"memory=259999", {}, "key y\nkey Alt+X\n", true, true},
        {"memory=5000", {"/C"}, "key Alt+X\n", false, true},
    };
    for (const Case& c : cases) {
        RunResult run = quillet(c.script, c.args, c.machine);
        EXPECT_EQ(run.exit_code, 0) << c.machine << c.script << run.err;
        // The text contains the byte count, so it can match only in the runs with memory=259999.
        EXPECT_EQ(contains(run.out,
                           "You have only 259999 Bytes DOS memory free. Quillet v1.00 "
                           "might not be\nable to function correctly. Do you still "
                           "want to continue ? [Y/N] :\n"),
                  c.warned && c.machine == "memory=259999")
            << c.script;
        // Graphics mode is entered only if the program went on, so this tells a "y" from an "n"
        // although both runs exit with 0.
        EXPECT_EQ(!run.trace_starting("mode graphics").empty(), c.graphics) << c.script;
    }
}

TEST(StartupTest, ViewerSwitchSkipsTheAdapterTestAndRunsTheViewer) {
    // Without the switch adapter=none is a failed check with exit code 1; the viewer needs no
    // adapter test, but the mouse is still looked for. Esc is meant for the viewer, which reads on
    // in the same script.
    RunResult run = quillet("key Esc\n", {"/h"}, "adapter=none");
    EXPECT_TRUE(contains(run.out, "Seeking VGA-Entry :NOT APPLICABLE --> (Success)\n")) << run.out;
    EXPECT_TRUE(contains(run.out, "Checking for mouse :"));
    std::vector<std::string> exec = run.trace_starting("exec ");
    ASSERT_EQ(exec.size(), 1u);
    // The cut after 26 characters falls just behind the opening quote of the third argument,
    // leaving out the rest of the line.
    EXPECT_EQ(exec[0].substr(0, 26), "exec \"Tamo.Exe\" \"407215\" \"");
    EXPECT_EQ(run.trace.back(), "exit 0");
}

TEST(StartupTest, ViewerSwitchWithoutAViewerFails) {
    Options options;
    options.args = {"/H"};
    // Only the calculator is copied into the run's folder, so no viewer lies beside it, and the
    // PATH below keeps one from being found elsewhere.
    options.prepare = [](const std::filesystem::path& dir) {
        std::filesystem::copy_file(harness::program_path("quillet"), dir / "quillet");
    };
    options.env.emplace_back("PATH", "/nonexistent");
    RunResult run = harness::run_program("./quillet", "", options);
    EXPECT_EQ(run.exit_code, 1) << run.err;
    // The system's error text is part of the expected output, followed by the same "(Failed)" mark
    // that the probes use.
    const std::string ending = "Error : No such file or directory\n --> (Failed)\n";
    ASSERT_GE(run.out.size(), ending.size());
    EXPECT_EQ(run.out.substr(run.out.size() - ending.size()), ending);
}

}  // namespace
