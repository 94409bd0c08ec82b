// The graph module from the GRAPHS key: every menu item for a parabola and a
// cubic, the numbers that are no family, and leaving.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "graph/graph_run.h"
#include "platform/machine/png.h"

namespace graph_test {
namespace {

using calc_screens_test::drew;
using calc_screens_test::REST;
using calc_screens_test::run_calculator;
using calc_screens_test::texts_at;

const std::string MENU_FIRST_LINE = "1)   Display Graph";

int count_of(const std::vector<std::string>& texts, const std::string& text) {
    return int(std::count(texts.begin(), texts.end(), text));
}

// The run's folder as the program names it.
std::string folder_of(const harness::RunResult& run) {
    return std::filesystem::canonical(run.dir()).string();
}

TEST(GraphMenuTest, EveryItemForAParabola) {
    harness::Options options;
    options.env.emplace_back("XDG_PICTURES_DIR", ".");
    const std::string script =
        choose(5, {"1", "-3", "2"}) + set_up(1, 1, 1) + item(1) + "key Esc\n" +  // Display
        item(2) + enter("3") + "key space\n" + "key Esc\n" +  // y at x = 3, then Esc
        item(3) + enter("0") + "key space\n" +                // x at y = 0
        item(4) + "key Esc\n" +                               // the inverse
        item(5) + "key space\n" +                             // important numbers
        item(6) + set_up(2, 2, 3) +                           // MEDIUM, factors 2 and 3
        item(7) + "text yyyyy\n" +                            // settings
        item(8) + "key space\n" +                             // print
        item(9) + item(10) + "key space\n" +                  // overlay, its info
        item(11) + "key space\n" +                            // graph and inverse
        item(6) + "key space\n" +                             // refused in overlay mode
        item(12) + "key Esc\n";
    const auto run = run_calculator(script, options);
    EXPECT_EQ(messages(run), (std::vector<std::string>{
                                 "... +1x²-3x+2  ---> y = 2",
                                 "0 = 1x²-3x+2 ---> x = 1 OR x = 2",
                                 "Graph Saved As graph-001.png In " + folder_of(run),
                                 "Function NOT available !",
                                 "ERROR  :Can't Change Resolution While In Overlay Mode",
                             }));
    const std::vector<std::string> info = info_lines(run);
    ASSERT_GE(info.size(), 8u);
    EXPECT_EQ(std::vector<std::string>(info.begin(), info.begin() + 7),
              (std::vector<std::string>{
                  "         X-th DEGREE         :F(x) = ...+1x²-3x+2",
                  "Y-Intercept                   :2",
                  "",
                  "X-Intercepts                  :1  AND  2",
                  "Maximum/Minimum Turning Point  :Minimum",
                  "Axis of Symmetry              :x = 1.5",
                  "Turningpoint                  :(1.5;-0.25)",
              }));
    EXPECT_EQ(info[7], "                     GRAPH & INVERSE");
    // The menu's line 10, where it always was.
    EXPECT_GE(count_of(texts_at(run, 110, 226), "8)   Print Graph"), 1);
    EXPECT_FALSE(drew(run, "8)   Print Graph (Not Implemented)"));
    EXPECT_TRUE(drew(run, "F(x) =  F'(x) :(2;0)") || drew(run, "F(x) <> F'(x)"));
    // Two displays and the printed picture name the function; only the second
    // display names the inverse.
    EXPECT_EQ(count_of(texts_at(run, 3, 56), "F(x) = ... +1x²-3x+2"), 3);
    EXPECT_EQ(count_of(texts_at(run, 3, 66), "F'(x)"), 1);
    // The X factor 2 labels the x axis from -32.
    EXPECT_TRUE(drew(run, "-32"));
    ASSERT_TRUE(run.has_file("graph-001.png"));
    const auto picture = pc::decode_png(run.file("graph-001.png"));
    ASSERT_TRUE(picture.has_value());
    EXPECT_EQ(picture->width, 640);
    EXPECT_EQ(picture->height, 480);
}

TEST(GraphMenuTest, EveryItemForACubic) {
    const std::string script = choose(6, {"3", "1", "0", "-2", "0"}) + set_up(1, 1, 1) + item(2) +
                               enter("2") + "key Esc\n" + item(3) + enter("0") + "key space\n" +
                               "key Esc\n" + item(5) + "key space\n" + item(11) + item(12) +
                               "key Esc\n";
    const auto run = run_calculator(script);
    EXPECT_EQ(messages(run), std::vector<std::string>{"... +0x²-2x+0  ---> y = 4"});
    EXPECT_EQ(info_lines(run), (std::vector<std::string>{
                                   "x = -1.414213562373095 ",
                                   "x = 0 ",
                                   "x = 1.414213562373095 ",
                                   "         X-th DEGREE         :F(x) = ...+0x²-2x+0",
                                   "Y-Intercept                   :0",
                                   "",
                                   "X-Intercepts                  :-1.414213562373095 ",
                                   "                             :0 ",
                                   "                             :1.414213562373095 ",
                                   "    ~                        :YES",
                               }));
    // Three searches' busy boxes: item 3, nothing for item 5 (the roots are known),
    // item 11's box that opens and closes, and the samples.
    EXPECT_EQ(
        count_of(texts_at(run, 130, 230), "Please wait; Busy Computing. . . (Ctrl+Brk Stops)"), 3);
}

bool same_pixel(const pc::RgbImage& a, const pc::RgbImage& b, int x, int y) {
    return std::equal(a.pixel(x, y), a.pixel(x, y) + 3, b.pixel(x, y));
}

// Print Graph saves the picture Display shows, the resolution's name with it; only
// the pointer, here at (600,400), is not saved. Without a readout line (its setting
// off) nothing else differs.
TEST(GraphMenuTest, PrintGraphSavesTheDisplaysPicture) {
    harness::Options options;
    options.env.emplace_back("XDG_PICTURES_DIR", ".");
    const std::string script = choose(5, {"1", "0", "-4"}) + set_up(3, 1, 1) + item(7) +
                               "text ynyyy\n" + item(1) + "move 600 400\nsnap shown\nkey Esc\n" +
                               item(8) + "key space\n" + item(12) + "key Esc\n";
    const auto run = run_calculator(script, options);
    const pc::RgbImage shown = run.image("shown");
    const auto printed = pc::decode_png(run.file("graph-001.png"));
    ASSERT_TRUE(printed.has_value());
    ASSERT_EQ(printed->width, shown.width);
    ASSERT_EQ(printed->height, shown.height);
    int differing = 0;
    for (int y = 0; y < shown.height; ++y)
        for (int x = 0; x < shown.width; ++x) {
            const bool near_pointer = std::abs(x - 600) <= 24 && std::abs(y - 400) <= 24;
            if (!near_pointer && !same_pixel(shown, *printed, x, y)) ++differing;
        }
    EXPECT_EQ(differing, 0);
    int resolution_names = 0;  // the display's and the picture's
    for (const calc_screens_test::DrawnText& drawn : calc_screens_test::drawn_texts(run))
        resolution_names += drawn.text == "HIGH";
    EXPECT_EQ(resolution_names, 2);
}

// A folder that cannot take the file is named in the error.
TEST(GraphMenuTest, PrintGraphNamesTheFolderItCouldNotWriteTo) {
    harness::Options options;
    options.env.emplace_back("XDG_PICTURES_DIR", "missing/pictures");
    const auto run = run_calculator(
        choose(1, {"1", "0"}) + set_up(1, 1, 1) + item(8) + "key space\n" + item(12) + "key Esc\n",
        options);
    EXPECT_EQ(messages(run), std::vector<std::string>{"ERROR  :Can't Save The Graph In " +
                                                      folder_of(run) + "/missing/pictures"});
}

// A folder name too long for the message box keeps its end, after "...".
TEST(GraphMenuTest, PrintGraphShortensALongFolderFromTheFront) {
    const std::string deep = std::string(60, 'a') + "/" + std::string(60, 'b') + "/graphs";
    harness::Options options;
    options.env.emplace_back("XDG_PICTURES_DIR", deep);
    options.prepare = [&](const std::filesystem::path& dir) {
        std::filesystem::create_directories(dir / deep);
    };
    const auto run = run_calculator(
        choose(1, {"1", "0"}) + set_up(1, 1, 1) + item(8) + "key space\n" + item(12) + "key Esc\n",
        options);
    EXPECT_TRUE(run.has_file(deep + "/graph-001.png"));
    const std::vector<std::string> shown = messages(run);
    ASSERT_EQ(shown.size(), 1u);
    const std::string before = "Graph Saved As graph-001.png In ...";
    EXPECT_EQ(shown[0].substr(0, before.size()), before);
    const std::string whole = folder_of(run) + "/" + deep;
    const std::string tail = shown[0].substr(before.size());
    EXPECT_GT(tail.size(), std::string("bbbb/graphs").size());
    EXPECT_EQ(whole.substr(whole.size() - tail.size()), tail);
}

// The folder's name as the screen's characters show it: a letter the PC has as
// itself, one it lacks as "?".
TEST(GraphMenuTest, PrintGraphNamesAFolderOfOtherLetters) {
    struct Folder {
        std::string name, shown;
    };
    for (const Folder& folder :
         {Folder{"Imágenes", "Imágenes"}, Folder{"Изображения", "???????????"}}) {
        harness::Options options;
        options.env.emplace_back("XDG_PICTURES_DIR", folder.name);
        options.prepare = [&](const std::filesystem::path& dir) {
            std::filesystem::create_directories(dir / folder.name);
        };
        const auto run = run_calculator(choose(1, {"1", "0"}) + set_up(1, 1, 1) + item(8) +
                                            "key space\n" + item(12) + "key Esc\n",
                                        options);
        EXPECT_TRUE(run.has_file(folder.name + "/graph-001.png")) << folder.name;
        EXPECT_EQ(messages(run), std::vector<std::string>{"Graph Saved As graph-001.png In " +
                                                          folder_of(run) + "/" + folder.shown});
    }
}

// With the factors 10000 the readout shrinks from a corner's long text to the
// origin's short one: blanks clear what the longer text left on its line.
TEST(GraphMenuTest, TheReadoutLeavesNoDigitsOfALongerText) {
    const std::string script = choose(1, {"1", "0"}) + set_up(1, 10000, 10000) + item(1) +
                               "move 1 1\nwait 50\nsnap corner\nmove 321 241\nwait 50\n" +
                               "snap origin\nkey Esc\n" + item(12) + "key Esc\n";
    const auto run = run_calculator(script);
    const pc::RgbImage corner = run.image("corner"), origin = run.image("origin");
    // The readout's glyphs are in the frame's colour; the grid, the background and
    // the line under the readout are not.
    auto glyph_pixels = [&](const pc::RgbImage& image, int from_column, int to_column) {
        int count = 0;
        for (int y = 16; y < 32; ++y)
            for (int x = (from_column - 1) * 8; x < to_column * 8; ++x)
                if (std::equal(image.pixel(x, y), image.pixel(x, y) + 3, image.pixel(0, 0)))
                    ++count;
        return count;
    };
    // "X = -160000.0000, Y = 120000.0000     " from column 2, then "X = 0.0000, Y =
    // 0.0000     ": columns 29 to 39 held the end of the first text only.
    EXPECT_GT(glyph_pixels(corner, 29, 39), 0);
    EXPECT_EQ(glyph_pixels(origin, 29, 39), 0);
    EXPECT_GT(glyph_pixels(origin, 2, 28), 0);
}

TEST(GraphMenuTest, NumbersBeyondTheFamiliesDoNothing) {
    const auto run = run_calculator("key g\n" + enter("9") + enter("0") + "key Esc\n");
    EXPECT_TRUE(messages(run).empty());
    EXPECT_EQ(count_of(texts_at(run, 110, 106), "              GRAPHIC EQUATIONS"), 0);
}

TEST(GraphMenuTest, LeavingRestoresTheCalculatorAndTheCalculationGoesOn) {
    for (const char* leave : {"key Esc\n", "click 285 295\n", "click 300 300 right\n"}) {
        const auto run =
            run_calculator("text 42\n" + REST + "snap before\nkey g\n" +
                           choose(5, {"1", "0", "0"}).substr(6) + set_up(1, 1, 1) + item(1) +
                           "key Esc\n" + item(12) + std::string(leave) + REST + "snap after\n");
        EXPECT_EQ(run.image("before").width, 640);
        EXPECT_GE(count_of(texts_at(run, 110, 106), "              GRAPHIC EQUATIONS"), 1);
        // The display was cleared by the graph, so only the keypad's image is compared:
        // the calculator frame around it matches.
        const pc::RgbImage before = run.image("before"), after = run.image("after");
        ASSERT_EQ(before.width, after.width);
        for (int y = 230; y <= 475; y += 5)
            for (int x = 220; x <= 420; x += 5)
                ASSERT_TRUE(
                    std::equal(before.pixel(x, y), before.pixel(x, y) + 3, after.pixel(x, y)))
                    << leave << " at " << x << "," << y;
    }
}

TEST(GraphMenuTest, CancellingTheFirstCoefficientSkipsTheResolution) {
    const auto run = run_calculator("key g\n" + enter("5") + "key Esc\n" + "key Esc\n");
    EXPECT_FALSE(drew(run, "Enter The Resolution :"));
    EXPECT_TRUE(drew(run, "Key In The Value Of a :"));
}

}  // namespace
}  // namespace graph_test
