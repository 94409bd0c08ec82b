/*
 * Checks the text of the status row and, separately, the RepeatCounters that shorten the wait
 * while a command repeats.
 */
#include "viewer/status_text.h"

#include <gtest/gtest.h>

#include "viewer/repeat.h"

namespace viewer {
namespace {

TEST(StatusTextTest, Layout) {
    EXPECT_EQ(status_text({"Manual.Doc", 977, 0, 61234, 100}),
              " FILE :Manual.Doc     ROW :977   COLUMN :0   SIZE :61234  COMPLETE :100%");
    // The name field is 12 characters wide: shorter names are padded and longer ones cut, so ROW
    // begins at the same column in both lines.
    EXPECT_EQ(status_text({"a-much-longer-name.txt", 0, 5, 10, 0}),
              " FILE :a-much-longe   ROW :0   COLUMN :5   SIZE :10  COMPLETE :0%");
}

TEST(StatusTextTest, LargeNumbersAlwaysShowWholeOnTheRow) {
    // In the layout above these values would take 93 characters. The searches include the blank
    // after a number, so a number that is cut or runs into the next field is noticed.
    const std::string big = status_text({"Manual.Doc", 123456789012, 100000, 6000000000000, 99});
    EXPECT_LE(big.size(), STATUS_WIDTH);
    EXPECT_NE(big.find("ROW :123456789012 "), std::string::npos) << big;
    EXPECT_NE(big.find("COLUMN :100000 "), std::string::npos);
    EXPECT_NE(big.find("SIZE :6000000000000 "), std::string::npos);
    EXPECT_NE(big.find("COMPLETE :99%"), std::string::npos);
    EXPECT_EQ(big.find(" FILE :"), 0u);
}

TEST(StatusTextTest, ControlCodesInTheNameAreNotSentToTheConsole) {
    // A control code becomes one question mark, which keeps the padding right.
    EXPECT_EQ(status_text({"a\nb", 0, 0, 0, 100}).substr(0, 12), " FILE :a?b  ");
}

TEST(RepeatCountersTest, FortyNineStepsAtTheDelayThenFortyNineAtHalfThenNoWait) {
    RepeatCounters counters;
    std::vector<int> waits;
    for (int step = 0; step < 120; ++step) {
        // step() comes before delay_ms(): steps 1 to 49 wait in full, 50 to 98 half, and the
        // remaining 22 not at all.
        counters.step();
        waits.push_back(counters.delay_ms(20));
    }
    EXPECT_EQ(std::count(waits.begin(), waits.begin() + 49, 20), 49);
    EXPECT_EQ(std::count(waits.begin() + 49, waits.begin() + 98, 10), 49);
    EXPECT_EQ(std::count(waits.begin() + 98, waits.end(), 0), 22);
    counters.reset();
    counters.step();
    EXPECT_EQ(counters.delay_ms(21), 21);
    for (int step = 0; step < 49; ++step) counters.step();
    // This is step 50 since the reset, and half of 21 is rounded down.
    EXPECT_EQ(counters.delay_ms(21), 10);
}

}  // namespace
}  // namespace viewer
