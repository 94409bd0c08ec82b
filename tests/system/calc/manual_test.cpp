// F1 on the calculator: the manual viewer runs and the calculation goes on after it.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "calc/calc_system.h"

namespace calc_system_test {
namespace {

namespace fs = std::filesystem;

const std::string CONTINUE = "Continue Calculation if any ...";

// A program folder with a copy of quillet, its manual and a stand-in viewer that
// only records that it ran.
harness::Options with_stand_in_viewer() {
    harness::Options options;
    options.prepare = [](const fs::path& dir) {
        fs::copy_file(harness::program_path("quillet"), dir / "quillet");
        std::ofstream(dir / "Manual.Doc") << "The manual\n";
        std::ofstream(dir / "Tamo") << "#!/bin/sh\necho ran >> viewer-runs\n";
        fs::permissions(dir / "Tamo", fs::perms::owner_all);
    };
    options.env.emplace_back("PATH", "/nonexistent");
    return options;
}

harness::RunResult run_with_manual(const std::string& script) {
    return run_calculator(script, with_stand_in_viewer(), "./quillet");
}

// The display texts after the last notice that the calculation continues.
std::vector<std::string> after_the_manual(const harness::RunResult& run) {
    const auto shown = display_texts(run);
    auto it = shown.end();
    while (it != shown.begin() && *(it - 1) != CONTINUE) --it;
    return {it, shown.end()};
}

TEST(CalculatorManualTest, F1ShowsTheManualAndTheCalculationGoesOn) {
    struct {
        std::string script;
        std::string viewer_runs;
        std::vector<std::string> then_shown;  // after the last notice
    } cases[] = {
        {"text 2+\nkey F1\ntext 3\nkey Enter\n", "ran\n", {"3", "5"}},
        {"text 2+3*\nkey F1\nkey F1\ntext 4\nkey Enter\n", "ran\nran\n", {"4", "14"}},
        {"text 2*(3+\nkey F1\ntext 4)\nkey Enter\n", "ran\n", {"4", "7", "14"}},
        // A number being typed goes on growing; its point is remembered.
        {"text 1.5\nkey F1\ntext .2\n", "ran\n", {"1.52"}},
    };
    for (const auto& c : cases) {
        const auto run = run_with_manual(c.script);
        EXPECT_EQ(run.file("viewer-runs"), c.viewer_runs) << c.script;
        EXPECT_EQ(after_the_manual(run), c.then_shown) << c.script;
    }
}

TEST(CalculatorManualTest, TheScreenComesBackWithTheParenthesisLevel) {
    const auto run = run_with_manual("text ((1\nkey F1\n");
    EXPECT_EQ(
        run.trace_starting("mode "),
        (std::vector<std::string>{"mode text 80x25", "mode graphics 640x480", "mode text 80x25",
                                  "mode graphics 640x480", "mode text 80x25", "mode text 80x25"}));
    // The indicator is drawn after the notice, at the level of the calculation.
    const auto& trace = run.trace;
    const auto notice = std::find_if(trace.begin(), trace.end(), [](const std::string& line) {
        return line.ends_with('"' + CONTINUE + '"');
    });
    ASSERT_NE(notice, trace.end());
    ASSERT_NE(notice + 1, trace.end());
    EXPECT_EQ(*(notice + 1), "text 32 72 0 1 0 15 \"() = 2\"");
}

// A program folder that no mapped drive holds is still where the viewer and the manual
// are found; a planted viewer in the current folder or on C: never runs.
TEST(CalculatorManualTest, TheViewerComesFromTheProgramsFolderOnNoDrive) {
    std::string pattern = (fs::temp_directory_path() / "quillet-c-XXXXXX").string();
    const fs::path c_drive = mkdtemp(pattern.data());
    const auto plant = [](const fs::path& folder, const std::string& mark) {
        std::ofstream(folder / "Manual.Doc") << "A planted manual\n";
        std::ofstream(folder / "Tamo") << "#!/bin/sh\necho " << mark << " >> viewer-runs\n";
        fs::permissions(folder / "Tamo", fs::perms::owner_all);
    };
    plant(c_drive, "planted-on-c");
    harness::Options options;
    options.prepare = [&](const fs::path& dir) {
        fs::create_directory(dir / "program");
        fs::copy_file(harness::program_path("quillet"), dir / "program" / "quillet");
        plant(dir / "program", "real");
        plant(dir, "planted-in-the-current-folder");
    };
    options.env = {{"PATH", "/nonexistent"}, {"QUILLET_DRIVES", "C=" + c_drive.string()}};
    const auto run = run_calculator("key F1\n", options, "program/quillet");
    fs::remove_all(c_drive);
    EXPECT_EQ(run.file("viewer-runs"), "real\n") << run.err;
    const auto started = run.trace_starting("exec ");
    ASSERT_FALSE(started.empty());
    EXPECT_NE(started[0].find(" \"" + (run.dir() / "program" / "Manual.Doc").string() + "\" "),
              std::string::npos)
        << started[0];
}

}  // namespace
}  // namespace calc_system_test
