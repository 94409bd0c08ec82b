// The PHYSICS key: its menu, the two periodic tables, picking elements by click and
// by number, the element views and what a missing or damaged Periodic.Dbs gives.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "calc_screens/calculator_run.h"
#include "golden_image.h"

namespace physics_system_test {
namespace {

using calc_screens_test::display_texts;
using calc_screens_test::drawn_texts;
using calc_screens_test::drew;
using calc_screens_test::REST;
using calc_screens_test::run_calculator;
using calc_screens_test::texts_at;

const std::string MENU_TITLE = "            PHYSICS";
const std::string NOT_AVAILABLE = "This Function Is Currently NOT Available !";
const std::string NO_ELEMENT = "There is no such element in the Database!";
const std::string NO_FILE = "Error reading Database file \"Periodic.Dbs\"!";
const std::string UNKNOWN = "──";

// From the calculator into a table: "1" elementary, "2" advanced.
std::string table(char mode) {
    return std::string("key t\nkey ") + mode + "\n";
}

std::string pick(int element) {
    return "text " + std::to_string(element) + "\nkey Enter\n";
}

int count_drawn(const harness::RunResult& run, const std::string& text) {
    const auto texts = drawn_texts(run);
    return int(std::count_if(texts.begin(), texts.end(),
                             [&](const auto& drawn) { return drawn.text == text; }));
}

// The texts drawn in order, from the first one equal to from on.
std::vector<std::string> texts_after(const harness::RunResult& run, const std::string& from) {
    std::vector<std::string> texts;
    bool started = false;
    for (const auto& drawn : drawn_texts(run)) {
        started = started || drawn.text == from;
        if (started) texts.push_back(drawn.text);
    }
    return texts;
}

std::string product_database() {
    std::ifstream in(std::string(QUILLET_DIST_DIR) + "/Periodic.Dbs", std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

TEST(PhysicsMenuTest, OpensOverTheKeypadAndLeavesWithEscOrTheRightButton) {
    for (const char* leave : {"key Esc\n", "click 320 240 right\n"}) {
        const auto run = run_calculator(REST + "snap before\nkey t\n" + REST + "snap menu\n" +
                                        leave + REST + "snap after\ntext 12\nkey t\n" + leave);
        EXPECT_EQ(texts_at(run, 170, 150).size(), 2u) << leave;
        EXPECT_EQ(texts_at(run, 170, 150).front(), MENU_TITLE) << leave;
        EXPECT_FALSE(run.image("menu") == run.image("before")) << leave;
        EXPECT_TRUE(run.image("after") == run.image("before")) << leave;
        // Leaving the menu empties the entry.
        EXPECT_EQ(display_texts(run).back(), "0") << leave;
    }
}

TEST(PhysicsMenuTest, PhysicsButtonAndCapitalLetterOpenItToo) {
    for (const char* open : {"click 145 449\n", "key T\n"}) {
        const auto run = run_calculator(std::string(open) + "key Esc\n");
        EXPECT_EQ(texts_at(run, 170, 150), std::vector<std::string>{MENU_TITLE}) << open;
    }
}

TEST(PhysicsMenuTest, OtherKeysAndClicksChangeNothing) {
    const auto run =
        run_calculator("key t\n" + REST + "snap menu\nkey x\nkey 4\nclick 270 190\n" + REST +
                       "snap still\nkey 1\n" + REST + "snap chart\nkey Esc\nkey Esc\n");
    EXPECT_TRUE(run.image("menu") == run.image("still"));
    // The click in the menu is not read later by the chart either.
    EXPECT_FALSE(drew(run, "Iron"));
}

TEST(PhysicsMenuTest, ThirdChoiceIsNotAvailable) {
    const auto run = run_calculator("key t\nkey 3\nkey space\nkey Esc\n");
    EXPECT_EQ(texts_at(run, 30, 230), std::vector<std::string>{NOT_AVAILABLE});
}

TEST(PeriodicTableTest, TypedNumberShowsTheElementInThePopup) {
    const auto run = run_calculator(table('1') + pick(26) + "key Esc\nkey Esc\nkey Esc\n");
    ASSERT_TRUE(drew(run, "Iron"));
    const auto texts = drawn_texts(run);
    const auto name = std::find_if(texts.begin(), texts.end(),
                                   [](const auto& drawn) { return drawn.text == "Iron"; });
    EXPECT_EQ(name->font, 7);
    EXPECT_EQ(name->colour, 15);
    const std::vector<std::string> numbers = {"Iron", "26", "1.83", "55.845", "1.4", "762.5"};
    const auto after = texts_after(run, "Iron");
    EXPECT_EQ(std::vector<std::string>(after.begin(), after.begin() + 6), numbers);
}

TEST(PeriodicTableTest, ZeroOrLettersPickNothing) {
    for (const char* typed : {"text 0\nkey Enter\n", "text ab\nkey Enter\n", "key Enter\n"}) {
        const auto run = run_calculator(table('1') + REST + "snap chart\n" + typed + REST +
                                        "snap after\nkey Esc\nkey Esc\n");
        EXPECT_TRUE(run.image("chart") == run.image("after")) << typed;
        EXPECT_TRUE(texts_at(run, 30, 230).empty()) << typed;
    }
}

TEST(PeriodicTableTest, FourthDigitBeepsAndAFifthStartsANewNumber) {
    const auto four = run_calculator(table('1') + pick(1057) + "key Esc\nkey Esc\nkey Esc\n");
    EXPECT_EQ(four.trace_starting("beep 1000 50").size(), 1u);
    EXPECT_TRUE(drew(four, "Dubnium"));
    const auto five = run_calculator(table('1') + pick(10578) + "key Esc\nkey Esc\nkey Esc\n");
    EXPECT_TRUE(drew(five, "Oxygen"));
    EXPECT_FALSE(drew(five, "Dubnium"));
}

TEST(PeriodicTableTest, ClicksPickTheCellUnderThePointer) {
    struct Case {
        const char* name;
        std::string script;
        const char* element;
    };
    const Case cases[] = {
        {"iron's cell", "click 270 190\n", "Iron"},
        {"Li | Be edge", "click 49 90\n", "Lithium"},
        {"inside the popup", pick(26) + "click 300 240\n", "Rhodium"},
        {"column 3 of period 6", "click 100 290\n" + pick(2), "Helium"},
    };
    for (const Case& c : cases) {
        const auto run = run_calculator(table('1') + c.script + "key Esc\nkey Esc\nkey Esc\n");
        EXPECT_TRUE(drew(run, c.element)) << c.name;
        EXPECT_EQ(count_drawn(run, "Scandium") + count_drawn(run, "Beryllium"), 0) << c.name;
    }
}

TEST(PeriodicTableTest, ClickOnTheAdvancedPageStillPicksTheChartCell) {
    const auto run =
        run_calculator(table('2') + pick(80) + "click 270 190\nkey Esc\nkey Esc\nkey Esc\n");
    const auto after = texts_after(run, "Mercury");
    ASSERT_FALSE(after.empty());
    const auto chart = std::find(after.begin(), after.end(), "KEY");
    EXPECT_NE(chart, after.end());
    EXPECT_NE(std::find(chart, after.end(), "Iron"), after.end());
}

TEST(PeriodicTableTest, AdvancedPageListsTheFields) {
    const auto run = run_calculator(table('2') + pick(26) + "key Esc\nkey Esc\nkey Esc\n");
    EXPECT_EQ(texts_at(run, 10, 30), std::vector<std::string>{"Description              :"});
    // A description over 70 characters takes two rows; the labels move down one.
    EXPECT_EQ(texts_at(run, 10, 50), std::vector<std::string>{"Atomic Number            :"});
    EXPECT_EQ(texts_at(run, 10, 260), std::vector<std::string>{"Type Of Element          :"});
    EXPECT_TRUE(drew(run, "7.874 g/cm^3"));
    EXPECT_TRUE(drew(run, "1811 K"));
    EXPECT_TRUE(drew(run, "Cubic, body centered"));
    EXPECT_TRUE(drew(run, "Solid"));
    EXPECT_TRUE(drew(run, "55.845 M (Based on Carbon-12)"));
    EXPECT_TRUE(drew(run, "1.008665      1.007276        5.4858E4            ~0             0"));
    EXPECT_TRUE(drew(run, "0.1 10^6/Ωcm (Generally at 293K (20°C))"));
    // No source gives the heats of fusion and vaporization: they are shown as unknown.
    EXPECT_TRUE(drew(run, UNKNOWN));
    // The configuration's counts are raised in the smaller size.
    const auto texts = drawn_texts(run);
    EXPECT_TRUE(std::any_of(texts.begin(), texts.end(), [](const auto& drawn) {
        return drawn.text == "6" && drawn.font == 2 && drawn.size == 3;
    }));
    EXPECT_TRUE(drew(run, "[Ar]3d"));
}

TEST(PeriodicTableTest, UnknownAcidBaseCharacterShowsTheDashNotNeutral) {
    for (int element : {11, 17, 26, 80}) {
        const auto run = run_calculator(table('2') + pick(element) + "key Esc\nkey Esc\nkey Esc\n");
        const auto labels = drawn_texts(run);
        const auto label = std::find_if(labels.begin(), labels.end(), [](const auto& drawn) {
            return drawn.text == "Acid-Base Properties     :";
        });
        ASSERT_NE(label, labels.end()) << element;
        EXPECT_EQ(texts_at(run, 224, label->y - 2), std::vector<std::string>{UNKNOWN}) << element;
        EXPECT_FALSE(drew(run, "Neutral")) << element;
    }
}

// Every text of every element's page ends left of the page's right edge: the
// columns next to it stay the page's grey.
TEST(PeriodicTableTest, EveryLineOfEveryPageFitsTheScreen) {
    std::string script = table('2');
    for (int element = 1; element <= 110; ++element)
        script += pick(element) + REST + "snap page" + std::to_string(element) + "\n";
    const auto run = run_calculator(script + "key Esc\nkey Esc\nkey Esc\n");
    for (int element = 1; element <= 110; ++element) {
        const auto page = run.image("page" + std::to_string(element));
        ASSERT_EQ(page.width, 640) << element;
        const uint8_t* grey = page.pixel(630, 470);
        int outside = 0;
        for (int y = 25; y < 470; ++y)
            for (int x = 632; x <= 638; ++x)
                outside += !std::equal(grey, grey + 3, page.pixel(x, y));
        EXPECT_EQ(outside, 0) << "element " << element;
    }
}

TEST(PeriodicTableTest, NumberBeyondTheDatabaseLeavesTheViewEmpty) {
    for (char mode : {'1', '2'}) {
        const auto run = run_calculator(table(mode) + REST + "snap chart\n" + pick(111) + REST +
                                        "snap empty\nkey space\nkey Esc\n" + REST +
                                        "snap closed\nkey Esc\nkey Esc\n");
        EXPECT_EQ(texts_at(run, 30, 230), std::vector<std::string>{NO_ELEMENT}) << mode;
        EXPECT_FALSE(run.image("empty") == run.image("chart")) << mode;
        EXPECT_TRUE(run.image("closed") == run.image("chart")) << mode;
        EXPECT_FALSE(drew(run, "Description              :")) << mode;
    }
}

TEST(PeriodicTableTest, EscTwiceLeavesToTheMenuOverAFreshCalculator) {
    const auto run = run_calculator("text 7\n" + table('1') + pick(26) + "key Esc\nkey Esc\n" +
                                    REST + "snap menu\nkey Esc\n");
    EXPECT_EQ(count_drawn(run, MENU_TITLE), 2);
    EXPECT_EQ(display_texts(run).back(), "0");
    const auto after_chart = texts_after(run, "Iron");
    EXPECT_NE(std::find(after_chart.begin(), after_chart.end(), MENU_TITLE), after_chart.end());
}

TEST(PeriodicTableTest, WorksWithoutAMouse) {
    const auto run = calc_screens_test::run_calculator_without_mouse(table('1') + pick(80) +
                                                                     "key Esc\nkey Esc\nkey Esc\n");
    EXPECT_TRUE(drew(run, "Mercury"));
}

TEST(PeriodicDatabaseFileTest, MissingFileStopsBrowsing) {
    for (char mode : {'1', '2'}) {
        const auto run = calc_screens_test::run_calculator_with_files(
            table(mode) + pick(26) + "key space\n" + REST + "snap menu\nkey Esc\n", {});
        EXPECT_EQ(texts_at(run, 30, 230), std::vector<std::string>{NO_FILE}) << mode;
        EXPECT_FALSE(drew(run, "Iron")) << mode;
        // Browsing has stopped: the menu is drawn again and Esc leaves it.
        EXPECT_EQ(count_drawn(run, MENU_TITLE), 2) << mode;
    }
}

TEST(PeriodicDatabaseFileTest, ShortFileHasOnlyItsElements) {
    const std::string fifty = product_database().substr(0, 50 * 302);
    const auto run = calc_screens_test::run_calculator_with_files(
        table('1') + pick(50) + pick(51) + "key space\nkey Esc\nkey Esc\nkey Esc\n",
        {{"Periodic.Dbs", fifty}});
    EXPECT_TRUE(drew(run, "Tin"));
    EXPECT_EQ(texts_at(run, 30, 230), std::vector<std::string>{NO_ELEMENT});
}

TEST(PeriodicDatabaseFileTest, DamagedRecordIsDrawnWithinItsFields) {
    // Texts without a NUL, reals that are not numbers, codes outside their tables.
    const std::string no_nul(302, 'A');
    const std::string not_numbers(302, '\xFF');
    const auto letters = calc_screens_test::run_calculator_with_files(
        table('2') + pick(1) + "key Esc\nkey Esc\nkey Esc\n", {{"Periodic.Dbs", no_nul}});
    EXPECT_TRUE(drew(letters, std::string(23, 'A')));
    EXPECT_TRUE(drew(letters, std::string(70, 'A')));
    EXPECT_TRUE(drew(letters, std::string(82, 'A')));
    EXPECT_TRUE(drew(letters, "AAAA"));
    const auto odd = calc_screens_test::run_calculator_with_files(
        table('2') + pick(1) + "key Esc\nkey Esc\nkey Esc\n", {{"Periodic.Dbs", not_numbers}});
    EXPECT_EQ(count_drawn(odd, UNKNOWN), 15);
    EXPECT_EQ(count_drawn(odd, "Unknown"), 2);
    EXPECT_EQ(texts_at(odd, 224, 48), std::vector<std::string>{"0"});  // the atomic number
}

TEST(PeriodicDatabaseFileTest, GeneratedFileHoldsTheChartsElementsInOrder) {
    const std::string bytes = product_database();
    ASSERT_EQ(bytes.size(), 110u * 302);
    const auto texts = drawn_texts(run_calculator(table('1') + "key Esc\nkey Esc\n"));
    for (int k = 1; k <= 110; ++k) {
        const std::string record = bytes.substr((k - 1) * 302, 302);
        const std::string symbol = record.substr(298, record.find('\0', 298) - 298);
        float number;
        std::memcpy(&number, record.data() + 286, sizeof number);
        EXPECT_EQ(number, float(k)) << k;
        EXPECT_NE(record[0], '\0') << k;  // a name
        // The chart keeps the old placeholders from 104 on.
        if (k > 103) continue;
        EXPECT_TRUE(std::any_of(texts.begin(), texts.end(),
                                [&](const auto& drawn) {
                                    return drawn.text == symbol && drawn.font == 0 &&
                                           drawn.size == 1;
                                }))
            << k << " " << symbol;
    }
}

TEST(PhysicsGoldenTest, ChartPopupAndPageMatchTheKeptPictures) {
    const auto elementary = run_calculator(table('1') + REST + "snap chart\n" + pick(26) + REST +
                                           "snap popup\nkey Esc\nkey Esc\nkey Esc\n");
    golden_image::expect_matches(elementary, "chart", "periodic_chart");
    golden_image::expect_matches(elementary, "popup", "element_popup");
    const auto advanced =
        run_calculator(table('2') + pick(80) + REST + "snap page\nkey Esc\nkey Esc\nkey Esc\n");
    golden_image::expect_matches(advanced, "page", "element_page");
}

}  // namespace
}  // namespace physics_system_test
