// The headless backend end to end, through the test-only probe program.
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "harness.h"

namespace {

namespace fs = std::filesystem;
using harness::Options;
using harness::RunResult;

const std::string PROBE = std::string(QUILLET_TEST_PROGRAMS_DIR) + "/probe";

RunResult probe(const std::string& script, std::vector<std::string> args,
                std::vector<std::pair<std::string, std::string>> env = {}) {
    Options options;
    options.args = std::move(args);
    options.env = std::move(env);
    return harness::run_program(PROBE, script, options);
}

std::array<uint8_t, 3> rgb(const pc::RgbImage& image, int x, int y) {
    const uint8_t* p = image.pixel(x, y);
    return {p[0], p[1], p[2]};
}

TEST(HeadlessTest, ScriptKeysArriveAsBiosKeyWords) {
    RunResult run =
        probe("key a\nkey F1\n# a comment\n\nkey Ctrl+PgDn\ntext Hi\nkey Alt+X\n", {"keys:6"});
    EXPECT_EQ(run.exit_code, 0) << run.err;
    EXPECT_EQ(run.out, "1E61\n3B00\n7600\n2348\n1769\n2D00\n");
    ASSERT_FALSE(run.trace.empty());
    EXPECT_EQ(run.trace.back(), "exit 0");
}

TEST(HeadlessTest, ConsoleInputAndExitCode) {
    RunResult run = probe("key F1\nkey q\n", {"getch:3", "exit:3", "print:never"});
    EXPECT_EQ(run.exit_code, 3);
    EXPECT_EQ(run.out, "0\n59\n113\n");
    EXPECT_EQ(run.trace.back(), "exit 3");
}

TEST(HeadlessTest, UsedUpScriptEndsTheProgramWith125) {
    RunResult run = probe("key a\n", {"print:Waiting", "keys:2"});
    EXPECT_EQ(run.exit_code, 125);
    EXPECT_EQ(run.err, "script ended\n");
    EXPECT_EQ(run.trace.back(), "exit 125");
    std::vector<std::string> screen = run.screen_text("probe-exit");
    ASSERT_EQ(screen.size(), 25u);
    EXPECT_EQ(screen[0], "Waiting" + std::string(73, ' '));
    EXPECT_EQ(screen[1].substr(0, 5), "1E61 ");
}

TEST(HeadlessTest, MalformedScriptLineIsNamed) {
    RunResult run = probe("key a\n\nkey Nope\n", {"keys:2"});
    EXPECT_EQ(run.exit_code, 125);
    EXPECT_NE(run.err.find("line 3"), std::string::npos) << run.err;
    EXPECT_NE(run.err.find("Nope"), std::string::npos) << run.err;
    EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1);
}

TEST(HeadlessTest, TextSnapshotHoldsCharactersAttributesAndPicture) {
    RunResult run = probe("snap shot\nkey Enter\n", {"attr:1E", "cputs:Hi \xC9\xCD", "keys:1"});
    ASSERT_EQ(run.exit_code, 0) << run.err;
    std::vector<std::string> text = run.screen_text("shot");
    ASSERT_EQ(text.size(), 25u);
    EXPECT_EQ(text[0], "Hi ╔═" + std::string(75, ' '));
    EXPECT_EQ(text[1], std::string(80, ' '));
    std::vector<std::string> attributes = run.screen_attributes("shot");
    ASSERT_EQ(attributes.size(), 25u);
    EXPECT_EQ(attributes[0].substr(0, 12), "1E1E1E1E1E07");
    std::string grey_on_black;
    for (int i = 0; i < 80; ++i) grey_on_black += "07";
    EXPECT_EQ(attributes[24], grey_on_black);
    pc::RgbImage image = run.image("shot");
    ASSERT_EQ(image.width, 640);
    ASSERT_EQ(image.height, 400);
    EXPECT_EQ(rgb(image, 0, 0), (std::array<uint8_t, 3>{0, 0, 170}));  // blue background
    EXPECT_EQ(rgb(image, 47, 15), (std::array<uint8_t, 3>{0, 0, 0}));  // black background
    EXPECT_TRUE(run.has_file("probe-exit.attr"));
}

TEST(HeadlessTest, GraphicsSnapshotShowsPaletteAndPointer) {
    RunResult run =
        probe("move 100 100\nsnap screen\nkey q\n", {"graphics", "pointer:3", "keys:1"});
    ASSERT_EQ(run.exit_code, 0) << run.err;
    pc::RgbImage image = run.image("screen");
    ASSERT_EQ(image.width, 640);
    ASSERT_EQ(image.height, 480);
    EXPECT_EQ(rgb(image, 300, 300), (std::array<uint8_t, 3>{170, 170, 170}));  // colour 7
    EXPECT_EQ(rgb(image, 90, 300), (std::array<uint8_t, 3>{0, 170, 0}));       // colour 2
    EXPECT_EQ(rgb(image, 93, 93), (std::array<uint8_t, 3>{0, 0, 0}));          // pointer edge
    EXPECT_EQ(rgb(image, 100, 100), (std::array<uint8_t, 3>{255, 255, 255}));  // its centre
    EXPECT_EQ(rgb(image, 91, 91), (std::array<uint8_t, 3>{0, 170, 0}));        // outside it
    EXPECT_FALSE(run.has_file("screen.txt"));
    EXPECT_EQ(run.trace_starting("mode "), std::vector<std::string>{"mode graphics 640x480"});
    EXPECT_EQ(run.trace_starting("pointer "), std::vector<std::string>{"pointer 3"});
}

TEST(HeadlessTest, ClicksReachTheDriverInTextCoordinates) {
    RunResult run = probe("click 100 50\nclick 200 60 right\n", {"presses:2"});
    ASSERT_EQ(run.exit_code, 0) << run.err;
    EXPECT_EQ(run.out, "press 0 96 48\npress 1 200 56\n");
}

TEST(HeadlessTest, ClockMovesOnlyByWaitsDelaysAndBeeps) {
    RunResult run = probe("wait 500\nkey a\n",
                          {"time", "keys:1", "time", "delay:250", "time", "beep:440", "time"});
    ASSERT_EQ(run.exit_code, 0) << run.err;
    EXPECT_EQ(run.out, "time 0\n1E61\ntime 500\ntime 750\ntime 850\n");
    EXPECT_EQ(run.trace_starting("beep "), std::vector<std::string>{"beep 440 100"});
}

TEST(HeadlessTest, KeyComesEvenWhileAButtonChangeIsUnread) {
    // The program never looks at the mouse: the key still comes, a little later.
    RunResult run = probe("down left\nkey a\n", {"keys:1"});
    EXPECT_EQ(run.exit_code, 0) << run.err;
    EXPECT_EQ(run.out, "1E61\n");
}

TEST(HeadlessTest, ChildProgramContinuesTheScript) {
    RunResult run = probe("key a\nkey b\nkey c\n",
                          {"keys:1", "exec", PROBE, "keys:1", "exit:7", "--", "keys:1"});
    ASSERT_EQ(run.exit_code, 0) << run.err;
    EXPECT_EQ(run.out, "1E61\n3062\nchild 7\n2E63\n");
    std::vector<std::string> expected = {"exec \"" + PROBE + "\" \"keys:1\" \"exit:7\"", "exit 7",
                                         "exit 0"};
    EXPECT_EQ(run.trace, expected);
    EXPECT_TRUE(run.has_file("probe-exit.txt"));
}

TEST(HeadlessTest, ChildThatCannotStartIsReported) {
    RunResult run = probe("", {"exec", "/nonexistent/program", "--"});
    EXPECT_EQ(run.exit_code, 0) << run.err;
    EXPECT_EQ(run.out, "exec failed: No such file or directory\n");
}

TEST(HeadlessTest, RedirectedOutputIsPlainText) {
    RunResult run = probe("", {"print:A\xC9\xCD", "goto:30,10", "cputs:x\r\n", "print:end"});
    EXPECT_EQ(run.out, "A╔═\nx\nend\n");
}

TEST(HeadlessTest, ScriptAloneChoosesTheHeadlessBackend) {
    RunResult run = probe("key a\n", {"keys:1"}, {{"QUILLET_VIDEO", ""}});
    EXPECT_EQ(run.exit_code, 0) << run.err;
    EXPECT_EQ(run.out, "1E61\n");
    EXPECT_TRUE(run.has_file("probe-exit.png"));
}

TEST(HeadlessTest, AScriptThatIsAFolderIsNamedSo) {
    RunResult run = probe("", {"print:never"}, {{"QUILLET_SCRIPT", "/"}});
    EXPECT_EQ(run.err, "QUILLET_SCRIPT: / is a folder, not a script\n");
}

// Without QUILLET_SNAPSHOTS neither "snap" nor the program's end writes a file.
TEST(HeadlessTest, WithoutASnapshotFolderNoFilesAreWritten) {
    RunResult run = probe("snap here\nkey a\n", {"keys:1"}, {{"QUILLET_SNAPSHOTS", ""}});
    EXPECT_EQ(run.exit_code, 0) << run.err;
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(run.dir()))
        names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{"script.txt", "trace.txt"}));
}

// A program with neither a display nor a terminal, and no script, has nothing to run
// on: one line, exit status 1 (never the scripted backend's "script ended").
TEST(HeadlessTest, WithoutDisplayTerminalOrScriptAProgramStops) {
    for (const char* program : {"quillet", "Tamo", "install"}) {
        Options options;
        options.env = {{"QUILLET_VIDEO", ""},
                       {"QUILLET_SCRIPT", ""},
                       {"DISPLAY", ""},
                       {"WAYLAND_DISPLAY", ""}};
        RunResult run = harness::run_program(program, "", options);
        EXPECT_EQ(run.exit_code, 1) << program;
        EXPECT_EQ(run.err,
                  std::string(program) + ": no graphical display and no terminal to run in\n");
        EXPECT_EQ(run.out, "") << program;
    }
}

// Printing the usage text needs no screen: a script or a pipe can read it.
TEST(HeadlessTest, WithoutDisplayOrTerminalTheUsageTextIsStillPrinted) {
    Options options;
    options.args = {"/?"};
    options.env = {
        {"QUILLET_VIDEO", ""}, {"QUILLET_SCRIPT", ""}, {"DISPLAY", ""}, {"WAYLAND_DISPLAY", ""}};
    RunResult run = harness::run_program("quillet", "", options);
    EXPECT_EQ(run.exit_code, 0) << run.err;
    EXPECT_EQ(run.err, "");
    EXPECT_NE(run.out.find("Syntax:   Quillet [option [option...]]"), std::string::npos) << run.out;
}

TEST(HeadlessTest, WithoutAMouseDriverClicksGoNowhere) {
    RunResult run = probe("click 10 10\n", {"presses:1"}, {{"QUILLET_MACHINE", "mouse=none"}});
    EXPECT_EQ(run.exit_code, 125);
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(run.err, "script ended\n");
}

TEST(HeadlessTest, MalformedEnvironmentStopsWith125) {
    const std::pair<std::string, std::string> cases[] = {
        {"QUILLET_MACHINE", "cpu=99"},
        {"QUILLET_VIDEO", "vga"},
        {"QUILLET_SCALE", "5"},
        {"QUILLET_SCRIPT", "/nonexistent/script"},
        {"QUILLET_SCRIPT", "/"},
        {"QUILLET_SNAPSHOTS", "/nonexistent/folder"},
        {"QUILLET_TRACE", "/nonexistent/trace"},
    };
    for (const auto& setting : cases) {
        RunResult run = probe("", {"print:never"}, {setting});
        EXPECT_EQ(run.exit_code, 125) << setting.first;
        EXPECT_EQ(run.out, "") << setting.first;
        EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1) << run.err;
        EXPECT_NE(run.err.find(setting.first), std::string::npos) << run.err;
    }
}

// A trace that would block, or lose its lines, is refused at the start: a pipe with no
// reader, a device, a folder. /dev/null takes the trace and keeps nothing.
TEST(HeadlessTest, TheTraceIsARegularFile) {
    const fs::path pipe = fs::temp_directory_path() / ("quillet-trace-" + std::to_string(getpid()));
    mkfifo(pipe.c_str(), 0600);
    for (const std::string& trace : {pipe.string(), std::string("/dev/full"), std::string("/")}) {
        Options options;
        options.args = {"print:never"};
        options.env = {{"QUILLET_TRACE", trace}};
        options.timeout_seconds = 20;
        RunResult run = harness::run_program(PROBE, "", options);
        EXPECT_EQ(run.exit_code, 125) << trace << run.err;
        EXPECT_EQ(run.out, "") << trace;
        if (trace != "/") {
            EXPECT_EQ(run.err, "QUILLET_TRACE: " + trace + " is not a regular file\n");
        }
        EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1) << run.err;
    }
    fs::remove(pipe);
    RunResult run = probe("", {"print:traced"}, {{"QUILLET_TRACE", "/dev/null"}});
    EXPECT_EQ(run.exit_code, 0) << run.err;
    EXPECT_EQ(run.out, "traced\n");
}

// A trace that cannot take a line (the disk is full: here the file is at the size
// limit the program inherits) ends the program with one line and 125.
TEST(HeadlessTest, AFailedTraceWriteEndsTheProgramWith125) {
    constexpr rlim_t LIMIT = 4096;
    Options options;
    options.args = {"print:never"};
    options.env = {{"QUILLET_SNAPSHOTS", ""}};
    options.prepare = [](const fs::path& dir) {
        std::ofstream(dir / "trace.txt") << std::string(LIMIT, '#');
    };
    rlimit saved{};
    getrlimit(RLIMIT_FSIZE, &saved);
    auto previous = std::signal(SIGXFSZ, SIG_IGN);  // the child inherits the ignored signal
    rlimit limited = saved;
    limited.rlim_cur = LIMIT;
    setrlimit(RLIMIT_FSIZE, &limited);
    RunResult run = harness::run_program(PROBE, "", options);
    setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, previous);
    EXPECT_EQ(run.exit_code, 125);
    EXPECT_EQ(run.err, "QUILLET_TRACE: cannot write " + (run.dir() / "trace.txt").string() +
                           ": File too large\n");
}

}  // namespace
