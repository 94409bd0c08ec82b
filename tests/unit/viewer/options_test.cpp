/*
 * Checks the viewer's command line: the repeat delay, the order in which arguments are judged, the
 * name for the status row, and the message and exit code of a failed start.
 */
#include "viewer/options.h"

#include <gtest/gtest.h>

#include <vector>

#include "services/viewer_token.h"

namespace viewer {
namespace {

TEST(OptionsTest, RepeatDelayReadsLikeALongAndIsClamped) {
    struct Case {
        const char* text;
        int delay;
    };
    // The result is held between 0 and 2000, and text without a leading number gives 0. 65536 must
    // be clamped before it is narrowed, since its low 16 bits are 0. The list takes its element
    // type from the first entry, which names Case.
    for (const Case c : {Case{"20", 20},
                         {"-5", 0},
                         {"2000", 2000},
                         {"2001", 2000},
                         {"abc", 0},
                         {"  15x", 15},
                         {"+7", 7},
                         {"", 0},
                         {"70000", 2000},
                         {"65536", 2000},
                         {"99999999999999999999", 2000},
                         {"- 5", 0}}) {
        EXPECT_EQ(parse_repeat_delay(c.text), c.delay) << c.text;
    }
}

StartError parse(std::vector<const char*> args, Options& options) {
    // The program name takes place 0, so parse({}) passes a count of one. The vector is taken by
    // value because it is changed here.
    args.insert(args.begin(), "Tamo.Exe");
    return parse_options(int(args.size()), args.data(), options);
}

TEST(OptionsTest, ArgumentsAndToken) {
    Options options;
    EXPECT_EQ(parse({}, options), StartError::parameters);
    // The number of arguments is judged before the token, so even the right token alone is a
    // parameter error.
    EXPECT_EQ(parse({services::VIEWER_TOKEN}, options), StartError::parameters);
    EXPECT_EQ(parse({"123456", "Manual.Doc"}, options), StartError::token);
    EXPECT_EQ(parse({"407215 ", "Manual.Doc"}, options), StartError::token);

    EXPECT_EQ(parse({services::VIEWER_TOKEN, "Manual.Doc"}, options), StartError::none);
    EXPECT_EQ(options.document, "Manual.Doc");
    EXPECT_EQ(options.repeat_delay_ms, 0);
    EXPECT_FALSE(options.bios_output);

    // A fresh Options each time keeps a flag set by one call from showing up in the next.
    Options bios;
    EXPECT_EQ(parse({services::VIEWER_TOKEN, "x", "20", "/b"}, bios), StartError::none);
    EXPECT_EQ(bios.repeat_delay_ms, 20);
    EXPECT_TRUE(bios.bios_output);
    Options other;
    // A longer switch that merely begins with the letter does not count, and it is no error
    // either.
    EXPECT_EQ(parse({services::VIEWER_TOKEN, "x", "20", "/BX"}, other), StartError::none);
    EXPECT_FALSE(other.bios_output);
}

TEST(OptionsTest, TokenIsSixDigits) {
    const std::string_view token = services::VIEWER_TOKEN;
    // The length is checked too, because an empty token would pass the digit test below.
    EXPECT_EQ(token.size(), 6u);
    EXPECT_EQ(token.find_first_not_of("0123456789"), std::string_view::npos);
}

TEST(OptionsTest, StatusNameIsTheBaseNameOfAnyLength) {
    EXPECT_EQ(status_name("Manual.Doc"), "Manual.Doc");
    // Backslash, slash and the drive's colon all end the folder part.
    EXPECT_EQ(status_name("C:\\QUILLET\\MANUAL.DOC"), "MANUAL.DOC");
    EXPECT_EQ(status_name("/home/ann/docs/a-very-long-document-name.txt"),
              "a-very-long-document-name.txt");
    EXPECT_EQ(status_name("A:x.doc"), "x.doc");
}

TEST(OptionsTest, MessagesAndExitCodes) {
    EXPECT_EQ(start_error_message(StartError::parameters),
              "ERROR  1 :Invalid Number Of Parameters\n");
    // The exit code is one more than the number printed in the message: 1 gives 2, and 4 gives 5
    // below.
    EXPECT_EQ(start_error_exit_code(StartError::parameters), 2);
    EXPECT_EQ(start_error_exit_code(StartError::token), 3);
    EXPECT_EQ(start_error_exit_code(StartError::document), 4);
    EXPECT_EQ(start_error_message(StartError::memory), "ERROR  4 :Not enough free DOS memory !\n");
    EXPECT_EQ(start_error_exit_code(StartError::memory), 5);
}

}  // namespace
}  // namespace viewer
