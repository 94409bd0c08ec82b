/*
 * Runs real child programs through dos_exec and checks the result, the error text and that the
 * backend is suspended and resumed around the child.
 */
#include "platform/dos/exec.h"

#include <gtest/gtest.h>

#include "unit/platform/machine/test_machine.h"

namespace {

TEST(ExecTest, ChildsExitCodeWithTheScreenGivenAwayMeanwhile) {
    testing_support::fresh_machine();
    auto& backend = testing_support::quiet_backend();
    std::string error;
    EXPECT_EQ(pc::dos_exec("sh", {"sh", "-c", "exit 3"}, error), 3);
    EXPECT_EQ(backend.suspended, 1);
    EXPECT_EQ(backend.resumed, 1);
    // The shell ends itself with SIGTERM, signal 15, and a death by signal is reported as 128 plus
    // its number, here 143.
    EXPECT_EQ(pc::dos_exec("sh", {"sh", "-c", "kill -TERM $$"}, error), 128 + 15);
}

TEST(ExecTest, ProgramThatCannotStartGivesTheReason) {
    testing_support::fresh_machine();
    auto& backend = testing_support::quiet_backend();
    std::string error;
    EXPECT_EQ(pc::dos_exec("/nonexistent/Tamo", {"Manual.Doc"}, error), -1);
    EXPECT_EQ(error, "No such file or directory");
    EXPECT_EQ(backend.resumed, 1);  // the screen comes back all the same
}

}  // namespace
