/*
 * Checks the headless backend's script language, the reader that fetches its lines and the text
 * form of its snapshots. A line is parsed into a list of steps or an error, and the describe
 * functions turn the steps back into text for comparison. The reader works on an open descriptor
 * and must leave the file offset just after the line it returned, so that several readers can
 * share one file. The snapshot test fixes the layout of the character and attribute dumps.
 */
#include "platform/backend/headless/script.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>

#include "platform/backend/headless/snapshot.h"

namespace {

using namespace pc;

// A step as text, so that cases read as a table.
std::string describe(const ScriptStep& step) {
    // A longer snap name would be cut to fit, as snprintf never writes past the given size.
    char text[80];
    if (auto* key = std::get_if<KeyStep>(&step)) {
        std::snprintf(text, sizeof text, "key %04X%s", key->stroke.word,
                      key->stroke.e0_prefix ? " e0" : "");
    } else if (auto* move = std::get_if<MoveStep>(&step)) {
        std::snprintf(text, sizeof text, "move %d %d", move->x, move->y);
    } else if (auto* button = std::get_if<ButtonStep>(&step)) {
        std::snprintf(text, sizeof text, "%s %d", button->down ? "down" : "up", button->button);
    } else if (auto* wait = std::get_if<WaitStep>(&step)) {
        std::snprintf(text, sizeof text, "wait %d", wait->ms);
    } else {
        // std::get throws if the step holds some other type, so a new kind of step needs its own
        // branch above.
        std::snprintf(text, sizeof text, "snap %s", std::get<SnapStep>(step).name.c_str());
    }
    return text;
}

std::string describe(const ParsedLine& parsed) {
    std::string out;
    // An empty step list gives "", which is what blank and comment lines are expected to give.
    for (const ScriptStep& step : parsed.steps) out += (out.empty() ? "" : ", ") + describe(step);
    return out;
}

TEST(ScriptTest, GoodLines) {
    const struct {
        const char* line;
        const char* steps;
    } cases[] = {
        {"key Enter", "key 1C0D"},
        {"  key   Ctrl+PgDn   # next page", "key 7600 e0"},
        {"key #", "key 0423"},
        {"key π", "key 00E3"},
        {"text Hi 2", "key 2348, key 1769, key 3920, key 0332"},
        {"text  a#", "key 3920, key 1E61, key 0423"},
        {"text ²", "key 00FD"},
        {"move 10 -3", "move 10 -3"},
        {"down left", "down 0"},
        {"up right", "up 1"},
        {"click 5 6", "move 5 6, down 0, up 0"},
        {"click 5 6 right", "move 5 6, down 1, up 1"},
        {"wait 250", "wait 250"},
        {"snap title-screen", "snap title-screen"},
        {"key a\r", "key 1E61"},
        {"", ""},
        {"   ", ""},
        {"# a comment", ""},
    };
    for (const auto& c : cases) {
        // A # opens a comment only where no argument is due: "key #" presses it and "text  a#"
        // types it. One space ends the word "text", so the second space there is typed as 3920.
        ParsedLine parsed = parse_script_line(c.line);
        EXPECT_EQ(parsed.error, "") << c.line;
        EXPECT_EQ(describe(parsed), c.steps) << c.line;
    }
}

TEST(ScriptTest, MalformedLinesAreRefused) {
    for (const char* line : {"key",    "key Foo",          "key a b",   "press a",    "text€",
                             "text €", "move 1",           "move a b",  "move 1 2 3", "down middle",
                             "up",     "click 1 2 middle", "wait",      "wait -1",    "wait 1.5",
                             "snap",   "snap a b",         "snap ../x", "Key a",      "text"}) {
        ParsedLine parsed = parse_script_line(line);
        EXPECT_NE(parsed.error, "") << line;
        // A line is refused whole: "click 1 2 middle" must not leave the move behind.
        EXPECT_TRUE(parsed.steps.empty()) << line;
    }
}

class ScriptFileTest : public ::testing::Test {
  protected:
    void SetUp() override {
        char name[] = "/tmp/quillet-script-XXXXXX";
        fd = mkstemp(name);
        ASSERT_GE(fd, 0);
        // The file loses its name at once but lives on until its descriptor is closed, so nothing
        // remains in /tmp even if a test fails.
        unlink(name);
        // The last line has no newline on purpose; it must still be returned.
        std::string text = "key a\n# two\nkey b\nlast";
        ASSERT_EQ(write(fd, text.data(), text.size()), ssize_t(text.size()));
        // Writing left the offset at the end, where a reader would find nothing.
        lseek(fd, 0, SEEK_SET);
    }
    void TearDown() override { close(fd); }
    int fd = -1;
};

TEST_F(ScriptFileTest, ReadsNoFurtherThanTheLineItReturns) {
    ScriptReader parent(fd);
    EXPECT_EQ(parent.next_line(), "key a");
    // Five characters and the newline: a reader that buffered ahead would leave a larger offset
    // and the next reader would miss lines.
    EXPECT_EQ(lseek(fd, 0, SEEK_CUR), 6);
    EXPECT_EQ(parent.line_number(), 1);

    ScriptReader child(fd);  // a child program on the same open file
    EXPECT_EQ(child.next_line(), "# two");
    // This reader has returned one line but reports 2, so the number follows the place in the
    // file, not the lines a reader has handed out.
    EXPECT_EQ(child.line_number(), 2);

    EXPECT_EQ(parent.next_line(), "key b");
    EXPECT_EQ(parent.next_line(), "last");
    EXPECT_EQ(parent.line_number(), 4);
    EXPECT_EQ(parent.next_line(), std::nullopt);
}

TEST(SnapshotTextTest, TwentyFiveLinesOfEightyCells) {
    Display display;
    set_text_mode(display);
    display.cell(0, 0) = 0x1EC9;  // ╔ in yellow on blue
    display.cell(79, 24) = 0x7041;
    std::string text = snapshot_text(display);
    std::string attributes = snapshot_attributes(display);
    EXPECT_TRUE(text.starts_with("╔" + std::string(79, ' ') + "\n"));
    EXPECT_TRUE(text.ends_with(std::string(79, ' ') + "A\n"));
    EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 25);
    // Each row is 80 attributes of two hex digits and a newline, 161 bytes. The text has no such
    // fixed size, since ╔ takes three bytes in UTF-8.
    EXPECT_EQ(attributes.size(), 25u * 161);
    EXPECT_TRUE(attributes.starts_with("1E0707"));
    EXPECT_TRUE(attributes.ends_with("0770\n"));
}

}  // namespace
