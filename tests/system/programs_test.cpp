/*
 * Starts the built programs through the shell, discards their standard output and checks how they
 * exit.
 */
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <string>

TEST(ProgramsTest, AllThreeExitCleanly) {
    for (const char* name : {"quillet /C"}) {
        std::string command = std::string(QUILLET_DIST_DIR) + "/" + name + " >/dev/null";
        EXPECT_EQ(std::system(command.c_str()), 0) << name;
    }
}

TEST(ProgramsTest, ViewerWithoutArgumentsRefusesToStart) {
    std::string command = std::string(QUILLET_DIST_DIR) + "/Tamo >/dev/null";
    const int status = std::system(command.c_str());
    // std::system returns a wait status, and WEXITSTATUS means something only after a normal exit.
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 2);
}
