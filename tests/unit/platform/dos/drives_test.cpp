#include "platform/dos/drives.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace {

struct GoodCase {
    const char* text;
    std::vector<pc::Drive> drives;
};

class DriveTableParses : public testing::TestWithParam<GoodCase> {};

TEST_P(DriveTableParses, IntoDrives) {
    std::string error;
    auto drives = pc::parse_drive_table(GetParam().text, error);
    ASSERT_TRUE(drives) << error;
    ASSERT_EQ(drives->size(), GetParam().drives.size());
    for (std::size_t i = 0; i < drives->size(); ++i) {
        EXPECT_EQ((*drives)[i].letter, GetParam().drives[i].letter);
        EXPECT_EQ((*drives)[i].folder, GetParam().drives[i].folder);
        EXPECT_EQ((*drives)[i].capacity, GetParam().drives[i].capacity);
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, DriveTableParses,
                         testing::Values(GoodCase{"", {{'C', "/", std::nullopt}}},
                                         GoodCase{"C=/", {{'C', "/", std::nullopt}}},
                                         GoodCase{"a=/tmp/floppy:1457664,C=/home/ann/",
                                                  {{'A', "/tmp/floppy", 1457664},
                                                   {'C', "/home/ann", std::nullopt}}},
                                         GoodCase{"E=/x:0", {{'E', "/x", 0}}}));

class DriveTableRejects : public testing::TestWithParam<const char*> {};

TEST_P(DriveTableRejects, WithAReason) {
    std::string error;
    EXPECT_FALSE(pc::parse_drive_table(GetParam(), error));
    EXPECT_FALSE(error.empty());
    EXPECT_EQ(error.find('\n'), std::string::npos);
}

INSTANTIATE_TEST_SUITE_P(Cases, DriveTableRejects,
                         testing::Values("C", "C=", "C=relative/path", "1=/tmp", "C:/tmp",
                                         "C=/tmp:12x", "D=/srv/a:b", "C=/tmp:", "C=/a,c=/b",
                                         "C=/a,", "C=/tmp:99999999999999999999999"));

TEST(DriveTableFromEnvironment, MalformedValueEndsTheProgramWith125) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            setenv("QUILLET_DRIVES", "C=nowhere", 1);
            pc::drive_table();
        },
        testing::ExitedWithCode(125), "QUILLET_DRIVES: .*absolute");
}

}  // namespace
