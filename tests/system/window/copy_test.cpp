// Ctrl+Ins copies the text of what is on top, read back from the headless
// clipboard (QUILLET_CLIPBOARD), and the window's title names what was copied.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "calc_screens/calculator_run.h"
#include "graph/graph_run.h"

namespace {

using calc_screens_test::run_calculator;

struct Copied {
    std::string text;                 // the clipboard after the run
    std::vector<std::string> titles;  // the title notices, in order
};

Copied copy_during(const std::string& script) {
    harness::Options options;
    options.env = {{"QUILLET_CLIPBOARD", "clipboard.txt"}};
    const auto run = run_calculator(script, options);
    return {run.file("clipboard.txt"), run.trace_starting("title ")};
}

const std::string COPY = "key Ctrl+Ins\n";

TEST(CopyTest, TheDisplayedNumber) {
    const Copied copied = copy_during("text 12.5*2\nkey Enter\n" + COPY);
    EXPECT_EQ(copied.text, "25");
    EXPECT_EQ(copied.titles, std::vector<std::string>{"title \"copied the display\""});
}

TEST(CopyTest, AnOpenMessageBoxRatherThanTheDisplayUnderIt) {
    // FORMULAE, choice 1: the box says the function is not there.
    const Copied copied = copy_during("text 7\nkey r\nkey 1\n" + COPY + "key Enter\nkey Esc\n");
    EXPECT_EQ(copied.text, "This Function Is Currently NOT Available !");
    EXPECT_EQ(copied.titles, std::vector<std::string>{"title \"copied the message\""});
}

TEST(CopyTest, AChoiceBoxLineByLineAndTheDisplayOnceItIsClosed) {
    const Copied open = copy_during("key r\n" + COPY + "key Esc\n");
    EXPECT_EQ(open.text,
              "FORMULAE\nChoose From The Following :\n1) Enter a Formula\n"
              "2) Solve the just entered Formula\nEnter Your Choice By Number :");
    const Copied closed = copy_during("key r\nkey Esc\ntext 7\n" + COPY);
    EXPECT_EQ(closed.text, "7");
}

TEST(CopyTest, TheGraphReadoutWhereThePointerIs) {
    using namespace graph_test;
    // A line on scale 1: the pointer at the centre of the display reads the origin.
    const std::string display = choose(1, {"2", "1"}) + set_up(3, 1, 1) + item(1);
    const Copied copied =
        copy_during(display + "move 321 241\n" + COPY + "key Esc\n" + item(12) + "key Esc\n");
    EXPECT_EQ(copied.text, "X = 0.0000, Y = 0.0000");
    EXPECT_EQ(copied.titles, std::vector<std::string>{"title \"copied the readout\""});
}

TEST(CopyTest, AnElementPageLabelByLabel) {
    const Copied copied =
        copy_during("key t\nkey 2\ntext 8\nkey Enter\n" + COPY + "key Esc\nkey Esc\nkey Esc\n");
    const std::vector<std::string> lines = harness::split_lines(copied.text);
    ASSERT_EQ(lines.size(), 24u) << copied.text;
    EXPECT_EQ(lines[0], "Oxygen");
    EXPECT_TRUE(lines[1].starts_with("Description: ")) << lines[1];
    EXPECT_EQ(lines[2], "Atomic Number: 8");
    EXPECT_EQ(lines[10], "Symbol: O");
    EXPECT_EQ(lines[11], "Electron Configuration: [He]2s^2 2p^4");
    // No source gives the electrical conductivity.
    EXPECT_TRUE(lines[19].starts_with("Electrical Conductivity: unknown")) << lines[19];
    EXPECT_EQ(copied.titles, std::vector<std::string>{"title \"copied the element page\""});
}

TEST(CopyTest, TheChartItselfCopiesNothing) {
    const Copied copied = copy_during("text 5\nkey t\nkey 2\n" + COPY + "key Esc\nkey Esc\n");
    EXPECT_EQ(copied.text, "");
    EXPECT_TRUE(copied.titles.empty());
}

TEST(CopyTest, TheConstantsTableAConstantALine) {
    const Copied first = copy_during("key k\n" + COPY + "key Esc\n");
    const std::vector<std::string> lines = harness::split_lines(first.text);
    ASSERT_EQ(lines.size(), 30u) << first.text;
    EXPECT_EQ(lines[0], "1\tSpeed of light in vacuum\tc\t299792458\tm/s");
    EXPECT_EQ(lines[1], "2\tGravitational constant\tG\t6.67259e-11\tN m^2/kg^2");
    EXPECT_EQ(lines[29], "30\tVon Klitzing constant\tRK\t25812.8056\tΩ");
    EXPECT_EQ(first.titles, std::vector<std::string>{"title \"copied the constants\""});
    const Copied second = copy_during("key k\nkey space\n" + COPY + "key space\n");
    const std::vector<std::string> angles = harness::split_lines(second.text);
    ASSERT_EQ(angles.size(), 15u) << second.text;
    EXPECT_EQ(angles[2], "3\tSine 45°\t1/√2");
    EXPECT_EQ(angles[14], "15\tTangent 90°\tUNDEFINED");
}

}  // namespace
