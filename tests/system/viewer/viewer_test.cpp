// The manual viewer run headless: start-up checks, commands, boxes and the mouse.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <map>

#include "harness.h"
#include "services/viewer_token.h"

namespace {

using harness::Options;
using harness::RunResult;

const std::string TOKEN = services::VIEWER_TOKEN;
const std::string BANNER = "Scrollet For Quillet Ver 1.00. Reads the Quillet v1.00 manual.";

std::string numbered_lines(int n) {
    std::string text;
    for (int k = 0; k < n; ++k) text += "line " + std::to_string(k) + "\n";
    return text;
}

struct TamoRun {
    std::map<std::string, std::string> files = {{"doc.txt", numbered_lines(1000)}};
    std::vector<std::string> args = {TOKEN, "doc.txt"};
    std::vector<std::pair<std::string, std::string>> env;

    RunResult operator()(const std::string& script) const {
        Options options;
        options.args = args;
        options.env = env;
        options.prepare = [this](const std::filesystem::path& dir) {
            for (const auto& [name, text] : files)
                std::ofstream(dir / name, std::ios::binary) << text;
        };
        return harness::run_program("Tamo", script, options);
    }
};

std::string row(const RunResult& run, const std::string& snap, int line) {
    const auto text = run.screen_text(snap);
    return line < int(text.size()) ? text[std::size_t(line)] : std::string();
}

// count screen columns of a snapshot row from column `from` (rows are UTF-8).
std::string columns(const std::string& utf8, int from, int count) {
    std::size_t begin = 0, i = 0;
    for (int column = 0; i < utf8.size(); ++column) {
        if (column == from) begin = i;
        if (column == from + count) break;
        do ++i;
        while (i < utf8.size() && (uint8_t(utf8[i]) & 0xC0) == 0x80);
    }
    return utf8.substr(begin, i - begin);
}

std::string status(const RunResult& run, const std::string& snap) {
    return row(run, snap, 0);
}

// The attribute of one cell of a snapshot, as two hex digits.
std::string attribute(const RunResult& run, const std::string& snap, int column, int line) {
    const auto attributes = run.screen_attributes(snap);
    if (line >= int(attributes.size())) return {};
    return attributes[std::size_t(line)].substr(std::size_t(column) * 2, 2);
}

std::string trimmed(std::string text) {
    text.erase(text.find_last_not_of(' ') + 1);
    return text;
}

bool contains(const std::string& text, const std::string& part) {
    return text.find(part) != std::string::npos;
}

TEST(ViewerStartTest, FailedChecksPrintBannerAndMessageWithTheirExitCodes) {
    struct Case {
        std::vector<std::string> args;
        std::string message;
        int exit_code;
    };
    // Started by hand, the viewer also says how the manual is read.
    const std::string hint = "\nRead the manual with \"quillet /H\".";
    const std::vector<Case> cases = {
        {{}, "ERROR  1 :Invalid Number Of Parameters" + hint, 2},
        {{TOKEN}, "ERROR  1 :Invalid Number Of Parameters" + hint, 2},
        {{"000000", "doc.txt"}, "ERROR  2 :This program can ONLY be run through Quillet v1.00!", 3},
        {{TOKEN + "0", "doc.txt"},
         "ERROR  2 :This program can ONLY be run through Quillet v1.00!",
         3},
        {{TOKEN, "Other.Doc"}, "ERROR  3 :Can't Find Document (Manual.Doc)", 4},
        {{TOKEN, "."}, "ERROR  3 :Can't Find Document (Manual.Doc)", 4},
        {{TOKEN, "/dev/zero"}, "ERROR  3 :Can't Find Document (Manual.Doc)", 4},
    };
    for (const Case& c : cases) {
        TamoRun tamo;
        tamo.args = c.args;
        const RunResult run = tamo("");
        EXPECT_EQ(run.exit_code, c.exit_code) << c.message;
        EXPECT_EQ(run.out, BANNER + "\n" + c.message + "\n");
    }
}

// Opening a pipe must not wait for a writer: anything but a regular file is missing.
TEST(ViewerStartTest, APipeAsTheDocumentIsNotFound) {
    Options o;
    o.args = {TOKEN, "pipe.doc"};
    o.timeout_seconds = 10;
    o.prepare = [](const std::filesystem::path& dir) {
        ASSERT_EQ(mkfifo((dir / "pipe.doc").c_str(), 0644), 0);
    };
    const RunResult run = harness::run_program("Tamo", "", o);
    EXPECT_EQ(run.exit_code, 4) << run.err;
    EXPECT_EQ(run.out, BANNER + "\nERROR  3 :Can't Find Document (Manual.Doc)\n");
}

TEST(ViewerStartTest, AMalformedDriveTableStopsTheViewerAtOnce) {
    Options o;
    o.args = {TOKEN, "Manual.Doc"};
    o.env = {{"QUILLET_DRIVES", "C=relative"}};
    const RunResult run = harness::run_program("Tamo", "", o);
    EXPECT_EQ(run.exit_code, 125);
    EXPECT_EQ(run.err, "QUILLET_DRIVES: the folder of drive C must be an absolute path\n");
    EXPECT_EQ(run.out, "");
}

TEST(ViewerStartTest, UnreadableDocumentIsNotFound) {
    if (geteuid() == 0) GTEST_SKIP() << "root reads every file";
    const RunResult run = [] {
        Options o;
        o.args = {TOKEN, "locked.doc"};
        o.prepare = [](const std::filesystem::path& dir) {
            std::ofstream(dir / "locked.doc") << "secret\n";
            std::filesystem::permissions(dir / "locked.doc", std::filesystem::perms::none);
        };
        return harness::run_program("Tamo", "", o);
    }();
    EXPECT_EQ(run.exit_code, 4);
}

TEST(ViewerStartTest, IndexThatFindsNoMemoryLeavesTheReadingBox) {
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "the address sanitizer needs more address space than the limit allows";
#endif
    Options options;
    // 20 million line feeds need 80 MB of index; the process gets 60 MB of address space.
    options.args = {"--as=62914560", harness::program_path("Tamo"), TOKEN, "feeds.doc"};
    options.prepare = [](const std::filesystem::path& dir) {
        std::ofstream(dir / "feeds.doc", std::ios::binary) << std::string(20000000, '\n');
    };
    const RunResult run = harness::run_program("/usr/bin/prlimit", "", options);
    EXPECT_EQ(run.exit_code, 5) << run.err;
    EXPECT_EQ(run.out, BANNER + "\nERROR  4 :Not enough free DOS memory !\n");
    EXPECT_EQ(columns(row(run, "Tamo-exit", 13), 8, 30), "Please Wait, Reading File. . .");
}

TEST(ViewerScreenTest, FirstPageStatusLineAndArrowRow) {
    const RunResult run = TamoRun{}("snap first\nkey Esc\n");
    ASSERT_EQ(run.exit_code, 0) << run.err;
    EXPECT_EQ(status(run, "first"),
              " FILE :doc.txt        ROW :0   COLUMN :0   SIZE :8890  COMPLETE :0%" +
                  std::string(13, ' '));
    EXPECT_EQ(trimmed(row(run, "first", 1)), "line 0");
    EXPECT_EQ(trimmed(row(run, "first", 23)), "line 22");
    EXPECT_EQ(row(run, "first", 24), "←↑" + std::string(76, ' ') + "↓→");
    EXPECT_EQ(attribute(run, "first", 40, 0), "70");
    EXPECT_EQ(attribute(run, "first", 0, 1), "1E");
    EXPECT_EQ(attribute(run, "first", 79, 23), "1E");
    for (int column : {0, 1, 78, 79}) EXPECT_EQ(attribute(run, "first", column, 24), "31");
    EXPECT_EQ(attribute(run, "first", 2, 24), "1E");
    // Leaving clears the screen in light grey on black.
    EXPECT_EQ(trimmed(row(run, "Tamo-exit", 0)), "");
    EXPECT_EQ(attribute(run, "Tamo-exit", 0, 0), "07");
    EXPECT_EQ(run.trace_starting("exit "), std::vector<std::string>{"exit 0"});
}

TEST(ViewerScreenTest, WithoutMouseDriverTheArrowRowIsPlainText) {
    TamoRun tamo;
    tamo.env = {{"QUILLET_MACHINE", "mouse=none"}};
    const RunResult run = tamo("key Down\nsnap down\nkey Esc\n");
    ASSERT_EQ(run.exit_code, 0) << run.err;
    EXPECT_EQ(trimmed(row(run, "down", 24)), "");
    EXPECT_EQ(attribute(run, "down", 0, 24), "1E");
    EXPECT_TRUE(contains(status(run, "down"), "ROW :1 "));
}

TEST(ViewerCommandTest, KeysMoveThePage) {
    struct Case {
        std::string keys;
        std::string status_part, first_row, last_row;
    };
    const std::vector<Case> cases = {
        {"key Down", "ROW :1   COLUMN :0   SIZE :8890  COMPLETE :0%", "line 1", "line 23"},
        {"key Down\nkey Down\nkey Up", "ROW :1 ", "line 1", "line 23"},
        {"key Up", "ROW :0 ", "line 0", "line 22"},
        {"key PgDn", "ROW :22 ", "line 22", "line 44"},
        {"key PgDn\nkey PgUp", "ROW :0 ", "line 0", "line 22"},
        {"key Ctrl+PgDn", "ROW :977   COLUMN :0   SIZE :8890  COMPLETE :100%", "line 977",
         "line 999"},
        {"key Ctrl+PgDn\nkey Down", "ROW :978 ", "line 978", ""},
        {"key Ctrl+PgDn\nkey Down\nkey Down", "ROW :978 ", "line 978", ""},
        {"key Ctrl+PgDn\nkey Ctrl+PgUp", "ROW :0 ", "line 0", "line 22"},
        {"key Right\nkey Right", "COLUMN :2 ", "ne 0", "ne 22"},
        {"key Right\nkey Left", "COLUMN :0 ", "line 0", "line 22"},
        {"key End", "COLUMN :100000 ", "", ""},
        {"key End\nkey PgDn", "ROW :22   COLUMN :100000 ", "", ""},
        {"key End\nkey PgDn\nkey Home", "ROW :22   COLUMN :0 ", "line 22", "line 44"},
        {"key space\ntext 500\nkey Enter", "ROW :500   COLUMN :0   SIZE :8890  COMPLETE :50%",
         "line 500", "line 522"},
        {"key space\ntext 12345678", "ROW :1000 ", "", ""},
        {"key a\nkey Tab\nkey F2", "ROW :0 ", "line 0", "line 22"},
    };
    for (const Case& c : cases) {
        const RunResult run = TamoRun{}(c.keys + "\nsnap after\nkey Esc\n");
        ASSERT_EQ(run.exit_code, 0) << c.keys << run.err;
        EXPECT_TRUE(contains(status(run, "after"), c.status_part)) << c.keys << "\n"
                                                                   << status(run, "after");
        EXPECT_EQ(trimmed(row(run, "after", 1)), c.first_row) << c.keys;
        EXPECT_EQ(trimmed(row(run, "after", 23)), c.last_row) << c.keys;
        EXPECT_EQ(columns(row(run, "after", 24), 0, 2), "←↑") << c.keys;
    }
}

TEST(ViewerCommandTest, DocumentWithoutFinalLineFeedShowsItsLastLine) {
    TamoRun tamo;
    std::string text = numbered_lines(30);
    text.pop_back();
    tamo.files = {{"open.txt", text}};
    tamo.args = {TOKEN, "open.txt"};
    const RunResult run = tamo(
        "key Ctrl+PgDn\nsnap end\nkey Ctrl+PgUp\nkey PgDn\nsnap down\nkey End\nsnap far\nkey "
        "Esc\n");
    ASSERT_EQ(run.exit_code, 0) << run.err;
    EXPECT_TRUE(contains(status(run, "end"), "ROW :7 ")) << status(run, "end");
    EXPECT_TRUE(contains(status(run, "end"), "COMPLETE :100%"));
    EXPECT_EQ(trimmed(row(run, "end", 23)), "line 29");
    EXPECT_EQ(trimmed(row(run, "down", 8)), "line 29");
    EXPECT_EQ(trimmed(row(run, "down", 9)), "");
    for (int line = 1; line <= 23; ++line) EXPECT_EQ(trimmed(row(run, "far", line)), "") << line;
}

TEST(ViewerCommandTest, DocumentPastFourGibKeepsItsNumbersRight) {
    // A hole of 4 GiB (read as NUL bytes, shown as blanks) and then 100 short lines.
    constexpr uintmax_t HOLE = uintmax_t(1) << 32;
    Options options;
    options.args = {TOKEN, "huge.doc"};
    options.prepare = [](const std::filesystem::path& dir) {
        std::ofstream(dir / "huge.doc", std::ios::binary) << "start\n";
        std::filesystem::resize_file(dir / "huge.doc", HOLE);
        std::ofstream(dir / "huge.doc", std::ios::binary | std::ios::app) << numbered_lines(100);
    };
    const RunResult run = harness::run_program(
        "Tamo", "key Ctrl+PgDn\nsnap end\nkey space\ntext 50\nkey Enter\nsnap mid\nkey Esc\n",
        options);
    ASSERT_EQ(run.exit_code, 0) << run.err;
    const std::string size = std::to_string(HOLE + numbered_lines(100).size());
    EXPECT_EQ(trimmed(status(run, "end")),
              " FILE :huge.doc       ROW :78   COLUMN :0   SIZE :" + size + "  COMPLETE :100%");
    EXPECT_EQ(trimmed(row(run, "end", 23)), "line 99");
    EXPECT_TRUE(contains(status(run, "mid"), "ROW :50 ")) << status(run, "mid");
    EXPECT_TRUE(contains(status(run, "mid"), "COMPLETE :49%")) << status(run, "mid");
    EXPECT_EQ(trimmed(row(run, "mid", 1)), "line 49");
}

TEST(ViewerCommandTest, BadDocumentsNeverStopTheViewer) {
    struct Case {
        std::string what, text, first_row;
    };
    const std::vector<Case> cases = {
        {"empty", "", ""},
        {"no line feed", "one line and nothing else", "one line and nothing else"},
        {"carriage returns", "dos\r\nlines\r\n", "dos"},
        {"control bytes", std::string("a\0b\ac\bd\x1B\n", 9), "a b•c◘d←"},
        {"only line feeds", std::string(5000, '\n'), ""},
        {"line of megabytes", std::string(3 << 20, 'm') + "\nafter\n", std::string(79, 'm')},
        {"binary",
         [] {
             std::string bytes;
             for (int i = 0; i < 256 * 64; ++i) bytes += char(i * 7);
             return bytes;
         }(),
         ""},
    };
    for (const Case& c : cases) {
        TamoRun tamo;
        tamo.files = {{"bad.doc", c.text}};
        tamo.args = {TOKEN, "bad.doc"};
        const RunResult run = tamo(
            "snap first\nkey PgDn\nkey Ctrl+PgDn\nkey End\nkey Down\nkey Down\nkey Up\nkey Home\n"
            "key Ctrl+PgUp\nkey space\ntext 99999999\nkey PgUp\nkey Right\nkey Esc\n");
        EXPECT_EQ(run.exit_code, 0) << c.what << run.err;
        if (c.what != "binary") {
            EXPECT_EQ(trimmed(row(run, "first", 1)), c.first_row) << c.what;
        }
        EXPECT_TRUE(contains(status(run, "first"), "SIZE :" + std::to_string(c.text.size()) + " "))
            << c.what;
    }
}

TEST(ViewerCommandTest, ShortDocumentIsCompleteFromTheStart) {
    TamoRun tamo;
    tamo.files = {{"ten.txt", numbered_lines(10)}};
    tamo.args = {TOKEN, "ten.txt"};
    const RunResult run = tamo("key PgDn\nkey Ctrl+PgDn\nsnap s\nkey Esc\n");
    ASSERT_EQ(run.exit_code, 0) << run.err;
    EXPECT_TRUE(contains(status(run, "s"), "ROW :0   COLUMN :0   SIZE :70  COMPLETE :100%"));
    EXPECT_EQ(trimmed(row(run, "s", 10)), "line 9");
}

TEST(ViewerBoxTest, LineNumberBoxTakesDigitsAndEscLeavesThePage) {
    const RunResult run = TamoRun{}(
        "key PgDn\nsnap before\nkey space\nsnap box\nkey x\ntext 42\nsnap typed\nkey Esc\n"
        "snap cancelled\nkey Esc\n");
    ASSERT_EQ(run.exit_code, 0) << run.err;
    EXPECT_EQ(columns(row(run, "box", 12), 20, 41), "║ Enter the line number :               ║");
    EXPECT_EQ(attribute(run, "box", 22, 12), "4F");
    EXPECT_EQ(columns(row(run, "typed", 12), 45, 2), "42");
    EXPECT_EQ(run.screen_text("cancelled"), run.screen_text("before"));
    EXPECT_EQ(run.screen_attributes("cancelled"), run.screen_attributes("before"));
}

TEST(ViewerBoxTest, HelpScreenOpensOnF1AndAnyKeyPutsThePageBack) {
    const RunResult run =
        TamoRun{}("key Down\nsnap before\nkey F1\nsnap help\nkey q\nsnap after\nkey Esc\n");
    ASSERT_EQ(run.exit_code, 0) << run.err;
    EXPECT_EQ(columns(row(run, "help", 5), 22, 29), "Scrollet For Quillet Ver 1.00");
    EXPECT_EQ(attribute(run, "help", 22, 5), "75");
    EXPECT_EQ(columns(row(run, "help", 7), 20, 32), "Help Screen -> Keyboard Commands");
    EXPECT_EQ(columns(row(run, "help", 10), 17, 34), " ↑               Moves One Line Up");
    EXPECT_EQ(columns(row(run, "help", 13), 17, 3), " → ");
    EXPECT_EQ(columns(row(run, "help", 13), 34, 25), "Moves One Character Right");
    EXPECT_EQ(columns(row(run, "help", 21), 17, 35), " ESCAPE          Returns To Quillet");
    EXPECT_EQ(attribute(run, "help", 14, 2), "74");
    EXPECT_EQ(attribute(run, "help", 18, 13), "71");
    EXPECT_EQ(run.screen_text("after"), run.screen_text("before"));
    EXPECT_EQ(run.screen_attributes("after"), run.screen_attributes("before"));
}

TEST(ViewerBoxTest, MonochromeShowsTheHelpBoxInReverseAndThePageUnchanged) {
    TamoRun tamo;
    tamo.env = {{"QUILLET_MACHINE", "mono=1"}};
    const RunResult run = tamo("key F1\nsnap help\nkey q\nkey Esc\n");
    ASSERT_EQ(run.exit_code, 0) << run.err;
    EXPECT_EQ(attribute(run, "help", 14, 2), "70");
    EXPECT_EQ(attribute(run, "help", 22, 5), "70");
    EXPECT_EQ(attribute(run, "help", 5, 5), "1E");
    EXPECT_EQ(attribute(run, "help", 40, 0), "70");
}

TEST(ViewerMouseTest, RightButtonLeaves) {
    const RunResult run = TamoRun{}("click 300 100 right\n");
    EXPECT_EQ(run.exit_code, 0) << run.err;
}

// The number after "NAME :" on a status line, or -1.
long status_number(const std::string& status_line, const std::string& name) {
    const std::size_t at = status_line.find(name + " :");
    return at == std::string::npos ? -1 : std::stol(status_line.substr(at + name.size() + 2));
}

TEST(ViewerMouseTest, ClickOnAnArrowCellRunsItsCommand) {
    struct Case {
        int x;
        long row, column;  // -1: more than 1
    };
    // From column 1 of the first line; with a repeat delay the vertical arrows take one
    // step for a click that takes no time, the horizontal ones repeat until the release.
    for (const Case& c : {Case{0, 0, 0},
                          {8, 0, 1},
                          {624, 1, 1},
                          {632, 0, -1},
                          {300, 0, 1},
                          {16, 0, 1},
                          {620, 0, 1}}) {
        TamoRun tamo;
        tamo.args = {TOKEN, "doc.txt", "20"};
        const RunResult run =
            tamo("key Right\nclick " + std::to_string(c.x) + " 192\nsnap s\nkey Esc\n");
        ASSERT_EQ(run.exit_code, 0) << run.err;
        const std::string line = status(run, "s");
        EXPECT_EQ(status_number(line, "ROW"), c.row) << c.x << ": " << line;
        if (c.column >= 0) {
            EXPECT_EQ(status_number(line, "COLUMN"), c.column) << c.x << ": " << line;
        } else {
            EXPECT_GT(status_number(line, "COLUMN"), 1) << c.x << ": " << line;
        }
    }
}

std::string waits(int count) {
    std::string text;
    for (int i = 0; i < count; ++i) text += "wait 1\n";
    return text;
}

TEST(ViewerMouseTest, HoldOnDownArrowRepeatsAtTheDelayThenAtHalfOfItThenAtFullSpeed) {
    // With a delay of 20 ms the steps come at 0, 20, ... 980 ms (50), then every 10 ms:
    // 990 ... 1,460 ms (98 in all); after 1,470 ms as fast as the loop goes.
    struct Case {
        int held_ms;
        long min_row, max_row;
    };
    for (const Case c : {Case{1005, 52, 52}, {1465, 98, 98}, {1700, 150, 978}}) {
        TamoRun tamo;
        tamo.args = {TOKEN, "doc.txt", "20"};
        const RunResult run =
            tamo("move 624 192\ndown left\n" + waits(c.held_ms) + "up left\nsnap held\nkey Esc\n");
        ASSERT_EQ(run.exit_code, 0) << run.err;
        const long top = status_number(status(run, "held"), "ROW");
        EXPECT_GE(top, c.min_row) << c.held_ms;
        EXPECT_LE(top, c.max_row) << c.held_ms;
        EXPECT_EQ(trimmed(row(run, "held", 1)), "line " + std::to_string(top));
        EXPECT_EQ(row(run, "held", 24), "←↑" + std::string(76, ' ') + "↓→");
    }
}

TEST(ViewerMouseTest, HoldOnRightArrowRepeatsWithoutWaiting) {
    TamoRun tamo;
    tamo.args = {TOKEN, "doc.txt", "20"};
    const RunResult run =
        tamo("move 632 192\ndown left\n" + waits(30) + "up left\nsnap held\nkey Esc\n");
    ASSERT_EQ(run.exit_code, 0) << run.err;
    EXPECT_GE(status_number(status(run, "held"), "COLUMN"), 30) << status(run, "held");
}

}  // namespace
