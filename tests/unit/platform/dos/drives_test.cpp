#include "platform/dos/drives.h"

#include <gtest/gtest.h>

#include <cstdio>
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

INSTANTIATE_TEST_SUITE_P(
    Cases, DriveTableParses,
    testing::Values(GoodCase{"", {{'C', "/", std::nullopt}}},
                    GoodCase{"C=/", {{'C', "/", std::nullopt}}},
                    GoodCase{"a=/tmp/floppy:1457664,C=/home/ann/",
                             {{'A', "/tmp/floppy", 1457664}, {'C', "/home/ann", std::nullopt}}},
                    GoodCase{"E=/x:0", {{'E', "/x", 0}, {'C', "/", {}}}},
                    // a stick mapped alone keeps C: on the host's root
                    GoodCase{"A=/media/usb", {{'A', "/media/usb", {}}, {'C', "/", {}}}}));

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
    const struct {
        const char* value;
        const char* message;
    } cases[] = {
        {"C=nowhere", "QUILLET_DRIVES: .*absolute"},
        {"A=/nonexistent-stick", "QUILLET_DRIVES: the folder of drive A, .* is not a folder"},
    };
    for (const auto& c : cases) {
        EXPECT_EXIT(
            {
                setenv("QUILLET_DRIVES", c.value, 1);
                pc::drive_table();
            },
            testing::ExitedWithCode(125), c.message);
    }
}

TEST(DriveFolders, AMissingFolderOrAFileIsMalformed) {
    const std::string file = testing::TempDir() + "drives-test-file";
    std::fclose(std::fopen(file.c_str(), "w"));
    std::string error;
    EXPECT_TRUE(pc::drive_folders_exist({{'C', "/", {}}, {'D', testing::TempDir(), {}}}, error));
    for (const std::string& folder : {std::string("/nonexistent-drive-folder"), file}) {
        EXPECT_FALSE(pc::drive_folders_exist({{'C', "/", {}}, {'A', folder, {}}}, error));
        EXPECT_EQ(error, "the folder of drive A, " + folder + ", is not a folder");
    }
    std::remove(file.c_str());
}

TEST(ProgramDrive, AProgramFolderOnNoDriveGetsTheFirstFreeLetterWriteProtected) {
    const std::vector<pc::Drive> mapped = {{'C', "/srv/dos", {}}, {'D', "/media/cd", {}}};
    auto drives = pc::with_program_drive(mapped, "/opt/quillet");
    ASSERT_TRUE(drives);
    ASSERT_EQ(drives->size(), 3u);
    EXPECT_EQ(drives->back().letter, 'E');
    EXPECT_EQ(drives->back().folder, "/opt/quillet");
    EXPECT_TRUE(pc::drive_write_protected(drives->back()));
    // A mapped drive that holds the folder is the program's drive.
    EXPECT_EQ(pc::with_program_drive(mapped, "/srv/dos/quillet")->size(), 2u);
    std::vector<pc::Drive> every_letter;
    for (char letter = 'A'; letter <= 'Z'; ++letter)
        every_letter.push_back({letter, std::string("/drive/") + letter, {}});
    EXPECT_FALSE(pc::with_program_drive(every_letter, "/opt/quillet"));
}

}  // namespace
