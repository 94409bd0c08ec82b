/*
 * Checks how the shell reads its switches, when it shows its usage text, and how it finds its own
 * directory. Switches are compared as whole arguments without regard to case.
 */
#include "shell/command_line.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using shell::CommandLine;

TEST(CommandLineTest, SwitchesMatchWholeArgumentsInAnyCase) {
    CommandLine line({"/c", "/Hx", "/s:2"});
    EXPECT_TRUE(line.has_switch("/C"));
    EXPECT_FALSE(line.has_switch("/H"));  // "/Hx" only begins with it
    EXPECT_TRUE(line.has_switch("/S:2"));
}

// An empty command line wants no usage text. One known switch is enough to excuse unknown
// arguments beside it, but /? asks for the text whatever else is given.
TEST(CommandLineTest, UsageIsWantedForQuestionMarkOrOnlyUnknownArguments) {
    struct Case {
        std::vector<std::string> arguments;
        bool usage;
    } cases[] = {
        {{}, false},          {{"/X"}, true},   {{"hello"}, true},
        {{"/?", "/C"}, true}, {{"/b"}, false},  {{"/X", "/h"}, false},
        {{"/S:3"}, false},    {{"/s:4"}, true}, {{"/C", "junk"}, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(CommandLine(c.arguments).wants_usage(), c.usage)
            << ::testing::PrintToString(c.arguments);
    }
}

TEST(CommandLineTest, FirstExtendedModeInSwitchOrderWins) {
    // The search goes by switch number, not by position: /S:0 stands second but is found first. A
    // result of 0 means that no such switch was given.
    EXPECT_EQ(CommandLine({"/S:2", "/S:0"}).extended_width(), 640);
    EXPECT_EQ(CommandLine({"/s:3", "/S:1"}).extended_width(), 800);
    EXPECT_EQ(CommandLine({"/S:3"}).extended_width(), 1280);
    EXPECT_EQ(CommandLine({"/C"}).extended_width(), 0);
}

// A name without a path takes the current directory, and one without a drive takes the current
// drive. The backslash stays only for a root, as in C:\.
TEST(ProgramDirectoryTest, BuiltFromTheStartNameOrTheCurrentDirectory) {
    struct Case {
        const char* start_name;
        const char* current;
        const char* directory;
    } cases[] = {
        {"C:\\QUILLET\\QUILLET.EXE", "D:\\WORK", "C:\\QUILLET"},
        {"D:\\A\\B\\Q.EXE", "C:\\", "D:\\A\\B"},
        {"C:\\Q.EXE", "D:\\WORK", "C:\\"},
        {"Q.EXE", "D:\\WORK\\SUB", "D:\\WORK\\SUB"},
        {"Q.EXE", "E:\\", "E:\\"},
        {"\\TOOLS\\Q.EXE", "F:\\X", "F:\\TOOLS"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(shell::program_directory_of(c.start_name, c.current), c.directory)
            << c.start_name << " in " << c.current;
    }
}

}  // namespace
