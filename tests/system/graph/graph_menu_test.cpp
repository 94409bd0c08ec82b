// The graph module from the GRAPHS key: every menu item for a parabola and a
// cubic, the numbers that are no family, and leaving.
#include <gtest/gtest.h>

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
                                 "Graph Saved As graph-001.png",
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
                                   "x = -1.4142135599999998 ",
                                   "x = 0 ",
                                   "x = 1.4142135600000002 ",
                                   "         X-th DEGREE         :F(x) = ...+0x²-2x+0",
                                   "Y-Intercept                   :0",
                                   "",
                                   "X-Intercepts                  :-1.4142135599999998 ",
                                   "                             :0 ",
                                   "                             :1.4142135600000002 ",
                                   "    ~                        :YES",
                               }));
    // Three searches' busy boxes: item 3, nothing for item 5 (the roots are known),
    // item 11's box that opens and closes, and the samples.
    EXPECT_EQ(
        count_of(texts_at(run, 130, 230), "Please wait; Busy Computing. . . (Ctrl+Brk Stops)"), 3);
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
