// The CNST key: recall by number, the two reference pages, the listing file.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <string>
#include <vector>

#include "calculator_run.h"

namespace calc_screens_test {
namespace {

const std::string PAGE1_TITLE = "                              PHYSICAL CONSTANTS (1)";
const std::string PAGE2_TITLE = "                              PHYSICAL CONSTANTS (2)";
const std::string MISSING = "ERROR  :Can't find file Constant.Dbs";

// The calculator's redraw leaves the last column as the opening animation drew it.
bool same_inside_frame(const pc::RgbImage& a, const pc::RgbImage& b) {
    if (a.width != b.width || a.height != b.height || a.width == 0) return false;
    for (int y = 0; y < a.height; ++y)
        for (int x = 0; x < a.width - 1; ++x)
            if (!std::equal(a.pixel(x, y), a.pixel(x, y) + 3, b.pixel(x, y))) return false;
    return true;
}

TEST(ConstantsScreenTest, NumberThenCnstRecallsAClampedConstant) {
    struct Case {
        const char* keys;
        const char* shown;
    };
    // ± has no keyboard key: its button is clicked.
    const Case cases[] = {
        {"text 2k\n", "6.6725899999999997e-11"},
        {"text 30k\n", "25812.8056"},
        {"text 99k\n", "25812.8056"},
        {"text 4\nclick 85 365\nkey k\n", "299792458"},
        {"text .5k\n", "299792458"},
        {"text 29k\n", "96485.308999999994"},
        // Digits typed in another base give the number they stand for: 1E is 30,
        // whose value HEX then shows as its whole part.
        {"click 555 445\ntext 1E\nkey k\n", "64D4"},
    };
    for (const Case& c : cases) {
        const auto run = run_calculator(c.keys);
        EXPECT_EQ(display_texts(run).back(), c.shown) << c.keys;
        EXPECT_FALSE(drew(run, PAGE1_TITLE)) << c.keys;
    }
}

TEST(ConstantsScreenTest, RecalledConstantEndsTheEntry) {
    const auto run = run_calculator("text 1k3\n");
    EXPECT_EQ(display_texts(run).back(), "3");
}

TEST(ConstantsScreenTest, EscOnThePageOneLeavesAtOnceAndRedrawsTheCalculator) {
    const auto run = run_calculator(REST + "snap before\nkey k\nkey Esc\n" + REST + "snap after\n");
    EXPECT_TRUE(drew(run, PAGE1_TITLE));
    EXPECT_FALSE(drew(run, PAGE2_TITLE));
    EXPECT_EQ(display_texts(run).back(), "0");
    EXPECT_TRUE(same_inside_frame(run.image("before"), run.image("after")));
}

TEST(ConstantsScreenTest, PageOneListsTheFileAndPageTwoTheAngles) {
    const auto run = run_calculator("key k\nsnap page1\nkey space\nsnap page2\nkey space\n");
    EXPECT_EQ(texts_at(run, 10, 12 * 3 + 16).front(), "1          Speed of light in vacuum");
    EXPECT_EQ(texts_at(run, 320, 12 * 32 + 16),
              std::vector<std::string>{"30 RK        25812.8056        Ω"});
    EXPECT_EQ(texts_at(run, 10, 12 * 16 + 16).back(), "15 Tangent 90°");
    EXPECT_EQ(texts_at(run, 320, 12 * 16 + 16).back(), "15           UNDEFINED");
    EXPECT_TRUE(drew(run, PAGE2_TITLE));
    EXPECT_FALSE(run.image("page1") == run.image("page2"));
}

TEST(ConstantsScreenTest, LeftClickTurnsPageOneButNotPageTwo) {
    const auto run =
        run_calculator("key k\nclick 320 240\n" + REST + "snap page2\nclick 320 240\n" + REST +
                       "snap still\nkey x\n" + REST + "snap back\n");
    EXPECT_TRUE(drew(run, PAGE2_TITLE));
    EXPECT_TRUE(run.image("page2") == run.image("still"));
    EXPECT_FALSE(run.image("still") == run.image("back"));
    EXPECT_EQ(display_texts(run).back(), "0");
}

TEST(ConstantsScreenTest, AnyOtherKeyTurnsPageOne) {
    const auto run = run_calculator("key k\nkey 7\nkey Esc\n");
    EXPECT_TRUE(drew(run, PAGE2_TITLE));
}

TEST(ConstantsScreenTest, RightButtonLeavesEitherPage) {
    for (const char* script :
         {"key k\nclick 320 240 right\n", "key k\nkey space\nclick 320 240 right\n"}) {
        const auto run = run_calculator(std::string(script) + "text 5\n");
        EXPECT_EQ(display_texts(run).back(), "5") << script;
    }
}

TEST(ConstantsScreenTest, MissingFileIsReportedAndConstantsStillRecall) {
    const auto run = run_calculator_copy("key k\nsnap message\nkey space\ntext 3k\n", "");
    EXPECT_EQ(texts_at(run, 30, 230), std::vector<std::string>{MISSING});
    EXPECT_FALSE(drew(run, PAGE1_TITLE));
    EXPECT_EQ(display_texts(run).back(), "9.8066499999999994");
}

// A pipe in place of the listing is not waited on: it is a missing file.
TEST(ConstantsScreenTest, APipeInPlaceOfTheFileIsMissing) {
    const auto run = run_calculator_with_files(
        "key k\nsnap message\nkey space\n", {}, [](const std::filesystem::path& dir) {
            ASSERT_EQ(mkfifo((dir / "Constant.Dbs").c_str(), 0644), 0);
        });
    EXPECT_EQ(texts_at(run, 30, 230), std::vector<std::string>{MISSING});
}

TEST(ConstantsScreenTest, LongLinePushesTheRestOfItsColumnDown) {
    const std::string long_line(57, 'L');
    std::string file = "first\nsecond\n" + long_line + "\nfourth\n";
    for (int line = 5; line <= 31; ++line) file += "left " + std::to_string(line) + "\n";
    file += "right 1\n";
    const auto run = run_calculator_copy("key k\nkey Esc\n", file);
    const auto row = [](int r) { return 12 * r + 16; };
    EXPECT_EQ(texts_at(run, 10, row(2)), std::vector<std::string>{"first"});
    EXPECT_EQ(texts_at(run, 10, row(4)), std::vector<std::string>{long_line});
    EXPECT_EQ(texts_at(run, 10, row(6)), std::vector<std::string>{"fourth"});
    // The last left line is pushed into the right column's first row.
    EXPECT_EQ(texts_at(run, 320, row(2)), std::vector<std::string>{"left 31"});
    EXPECT_EQ(texts_at(run, 320, row(3)), std::vector<std::string>{"right 1"});
}

TEST(ConstantsScreenTest, ShortOrBinaryFileShowsWhatItHas) {
    const auto run =
        run_calculator_copy("key k\nkey Esc\n", std::string("only\0hidden\n\x01\x02\xFF", 15));
    EXPECT_EQ(texts_at(run, 10, 12 * 2 + 16), std::vector<std::string>{"only"});
    EXPECT_TRUE(drew(run, PAGE1_TITLE));
    EXPECT_EQ(display_texts(run).back(), "0");
}

}  // namespace
}  // namespace calc_screens_test
