#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

TEST(ProgramsTest, AllThreeExitCleanly) {
    for (const char* name : {"quillet /C", "Tamo", "install"}) {
        std::string command = std::string(QUILLET_DIST_DIR) + "/" + name + " >/dev/null";
        EXPECT_EQ(std::system(command.c_str()), 0) << name;
    }
}
