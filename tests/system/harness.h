// Runs a built program headless for system tests.
//
//   harness::Options options;
//   options.args = {"/C"};
//   harness::RunResult run =
//       harness::run_program("quillet", "key Enter\nsnap title\nkey Alt+X\n", options);
//   EXPECT_EQ(run.exit_code, 0);
//   EXPECT_EQ(run.screen_text("title")[3], "...");
//
// Each run gets a fresh folder (removed with the RunResult; set QUILLET_KEEP_TEST_RUNS to
// keep it) that is the program's current folder and holds:
//   script.txt   the script text            (QUILLET_SCRIPT)
//   trace.txt    the trace                  (QUILLET_TRACE)
//   NAME.png     snapshots, NAME.txt and NAME.attr in text mode (QUILLET_SNAPSHOTS),
//                among them PROGRAM-exit.* written when the program ends.
// QUILLET_VIDEO is headless; every other QUILLET_* variable of the test's own
// environment is removed, so a run only sees what Options::env gives it.
//
// Snapshot files: NAME.txt has 25 lines of 80 characters, CP437 shown as UTF-8,
// trailing blanks kept; NAME.attr has 25 lines of 80 attributes, each two upper-case
// hex digits with nothing between them ("1E1E07..."); NAME.png is the screen as
// shown (text mode 640 x 400, 8 x 16 cells), 8-bit RGB. The mouse pointer, when
// shown, is in the picture only: the .txt and .attr files hold the cells as written.
#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/machine/png.h"

namespace harness {

struct Options {
    std::vector<std::string> args;
    // Extra environment, set after the defaults above (so it may replace them).
    std::vector<std::pair<std::string, std::string>> env;
    // Called with the run's folder before the program starts, to put files there.
    std::function<void(const std::filesystem::path&)> prepare;
    // A program still running after this is killed; its exit code is then -1.
    int timeout_seconds = 60;
};

class RunResult {
  public:
    int exit_code = -1;              // 128 + N when signal N ended it
    std::string out;                 // standard output
    std::string err;                 // standard error
    std::vector<std::string> trace;  // the trace lines, without their ends of line

    const std::filesystem::path& dir() const;
    bool has_file(const std::string& name) const;
    std::string file(const std::string& name) const;  // empty when missing
    // Lines of NAME.txt and NAME.attr; empty when the snapshot is missing.
    std::vector<std::string> screen_text(const std::string& snapshot) const;
    std::vector<std::string> screen_attributes(const std::string& snapshot) const;
    // NAME.png decoded; a 0 x 0 image when missing or unreadable.
    pc::RgbImage image(const std::string& snapshot) const;
    // The trace lines that start with prefix ("exec ", "beep ").
    std::vector<std::string> trace_starting(const std::string& prefix) const;

  private:
    friend RunResult run_program(const std::string&, const std::string&, const Options&);
    std::shared_ptr<const std::filesystem::path> dir_;  // removes the folder when last let go
};

// A program of the product (QUILLET_DIST_DIR/NAME), or any program by its path, such
// as a test-only one: each tests/system/**/NAME_main.cpp is built as
// QUILLET_TEST_PROGRAMS_DIR/NAME (platform/probe_main.cpp is the platform's probe).
std::string program_path(const std::string& program);

// Runs program with the script text (a line each: key NAME, text STRING, move X Y,
// down left|right, up left|right, click X Y [left|right], wait MS, snap NAME, and
// "#" comments) and waits for it to end.
RunResult run_program(const std::string& program, const std::string& script,
                      const Options& options = {});

// The lines of a text ("a\nb\n" is {"a", "b"}).
std::vector<std::string> split_lines(const std::string& text);

}  // namespace harness
