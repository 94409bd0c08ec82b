// The FORMULAE key's menu: both choices answer that they are not available.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "calculator_run.h"

namespace calc_screens_test {
namespace {

const std::string TITLE = "            FORMULAE";
const std::string NOT_AVAILABLE = "This Function Is Currently NOT Available !";

int count_of(const std::vector<std::string>& texts, const std::string& text) {
    int count = 0;
    for (const std::string& t : texts) count += t == text;
    return count;
}

TEST(FormulaeTest, EachChoiceAnswersAndTheMenuComesBack) {
    const auto run = run_calculator("key r\nkey 1\nkey space\nkey 2\nkey Enter\nkey Esc\n");
    EXPECT_EQ(count_of(texts_at(run, 170, 150), TITLE), 3);
    EXPECT_EQ(count_of(texts_at(run, 30, 230), NOT_AVAILABLE), 2);
    EXPECT_EQ(texts_at(run, 170, 195).front(), "2) Solve the just entered Formula");
}

TEST(FormulaeTest, OtherKeysAndClicksChangeNothing) {
    const auto run = run_calculator("key r\n" + REST + "snap open\nkey x\nkey 3\nclick 200 200\n" +
                                    REST + "snap still\nkey Esc\n");
    EXPECT_TRUE(run.image("open") == run.image("still"));
    EXPECT_EQ(count_of(texts_at(run, 30, 230), NOT_AVAILABLE), 0);
}

TEST(FormulaeTest, EscOrTheRightButtonCloseItAndEmptyTheEntry) {
    for (const char* close : {"key Esc\n", "click 300 200 right\n"}) {
        const auto run = run_calculator(REST + "snap before\ntext 7\nkey r\n" + close + REST +
                                        "snap after\ntext 5\nkey +\n");
        EXPECT_TRUE(run.image("before") == run.image("after")) << close;
        EXPECT_EQ(display_texts(run).back(), "5") << close;  // 7 was dropped
    }
}

TEST(FormulaeTest, WorksWithoutAMouse) {
    const auto run = run_calculator_without_mouse("key r\nkey 1\nkey space\nkey Esc\ntext 4\n");
    EXPECT_EQ(count_of(texts_at(run, 30, 230), NOT_AVAILABLE), 1);
    EXPECT_EQ(display_texts(run).back(), "4");
}

}  // namespace
}  // namespace calc_screens_test
