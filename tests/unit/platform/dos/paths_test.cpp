#include <gtest/gtest.h>

#include "platform/dos/dos.h"
#include "unit/platform/dos/sandbox.h"

namespace {

using testing_sandbox::Sandbox;

class DosPaths : public testing::Test {
  protected:
    void SetUp() override {
        box.file("c/Dir/Name.Txt");
        box.file("c/Dir/Periodic.Dbs");
        box.file("c/Dir/periodic.dbs");
        box.file("c/Dir/prog", "", 0755);
        box.file("c/Dir/data", "", 0644);
        box.file("c/Dir/Tamo", "", 0755);
        box.file("c/Dir/plainfile");
        box.folder("c/work/sub");
        box.folder("d/Games");
        box.map({{'C', "c", std::nullopt}, {'D', "d", std::nullopt}});
        box.enter("c/work");
    }
    std::string host(const std::string& relative) { return box.path(relative).string(); }
    Sandbox box;
};

struct PathCase {
    const char* dos;
    const char* host;  // below the sandbox
    bool exists;
};

TEST_F(DosPaths, ResolveToHostEntries) {
    const PathCase cases[] = {
        {"C:\\DIR\\NAME.TXT", "c/Dir/Name.Txt", true},
        {"c:\\dir\\name.txt", "c/Dir/Name.Txt", true},
        {"C:/Dir/Name.Txt", "c/Dir/Name.Txt", true},
        {"C:\\DIR\\Periodic.Dbs", "c/Dir/Periodic.Dbs", true},  // the exact case first
        {"C:\\DIR\\periodic.dbs", "c/Dir/periodic.dbs", true},
        {"C:\\DIR\\PERIODIC.DBS", "c/Dir/Periodic.Dbs", true},  // then the first in name order
        {"C:\\DIR\\PROG.EXE", "c/Dir/prog", true},
        {"C:\\DIR\\tamo.exe", "c/Dir/Tamo", true},
        // what a new DATA.EXE would be made as, so what it replaces
        {"C:\\DIR\\DATA.EXE", "c/Dir/data", true},
        {"C:\\WORK\\SUB.EXE", "c/work/sub", true},
        {"C:\\NEW\\SETUP.EXE", "c/new/setup", false},
        // Without ".EXE" these would be the folder itself and its parent.
        {"C:\\NEW\\..EXE", "c/new/..exe", false},
        {"C:\\NEW\\...exe", "c/new/...exe", false},
        {"C:\\DIR\\README.TXT", "c/Dir/readme.txt", false},
        {"\\DIR\\NAME.TXT", "c/Dir/Name.Txt", true},
        {"sub", "c/work/sub", true},
        {"SUB\\..\\..\\DIR\\.\\NAME.TXT", "c/Dir/Name.Txt", true},
        {"C:Sub", "c/work/sub", true},
        {"D:\\GAMES", "d/Games", true},
        {"D:games\\NEW", "d/Games/new", false},
        {"D:\\", "d", true},
    };
    for (const PathCase& test : cases) {
        auto resolved = pc::dos_resolve(test.dos);
        ASSERT_TRUE(resolved) << test.dos;
        EXPECT_EQ(resolved->path, host(test.host)) << test.dos;
        EXPECT_EQ(resolved->exists, test.exists) << test.dos;
    }
}

TEST_F(DosPaths, SlashPathsAreOnDriveC) {
    box.map({{'C', "", std::nullopt}});
    auto resolved = pc::dos_resolve("/c/DIR/NAME.TXT");
    ASSERT_TRUE(resolved);
    EXPECT_EQ(resolved->path, host("c/Dir/Name.Txt"));
    EXPECT_EQ(resolved->drive, 'C');
}

TEST_F(DosPaths, FailuresSetTheExtendedError) {
    const std::pair<const char*, uint16_t> cases[] = {
        {"Q:\\FILE", pc::DOS_INVALID_DRIVE},
        {"C:\\..\\ETC", pc::DOS_PATH_NOT_FOUND},
        {"C:\\DIR\\PLAINFILE\\X", pc::DOS_PATH_NOT_FOUND},
        {"C:\\NEW\\..\\..\\X", pc::DOS_PATH_NOT_FOUND},
        {"", pc::DOS_PATH_NOT_FOUND},
        {"C:\\NEW*", pc::DOS_PATH_NOT_FOUND},  // names DOS refuses
        {"C:\\NEW?\\X", pc::DOS_PATH_NOT_FOUND},
        {"C:\\A:B", pc::DOS_PATH_NOT_FOUND},
        {"C:\\NEW \\X", pc::DOS_PATH_NOT_FOUND},
        {"C:\\NEW|", pc::DOS_PATH_NOT_FOUND},
    };
    for (const auto& [dos, code] : cases) {
        EXPECT_FALSE(pc::dos_resolve(dos)) << dos;
        EXPECT_EQ(pc::dos_extended_error().code, code) << dos;
    }
}

// DOS names are code page 437; the host's are UTF-8.
TEST_F(DosPaths, NonAsciiNamesAreUtf8OnTheHost) {
    box.folder("c/Caf\u00e9");
    const PathCase cases[] = {
        {"C:\\CAF\x82", "c/Caf\u00e9", true},                        // é found as its UTF-8
        {"C:\\CAF\x82\\NA\x8fVE", "c/Caf\u00e9/na\u00c5ve", false},  // Å made in UTF-8
        {"C:\\Caf\u00e9", "c/Caf\u00e9", true},                      // the host's own bytes
    };
    for (const PathCase& test : cases) {
        auto resolved = pc::dos_resolve(test.dos);
        ASSERT_TRUE(resolved) << test.dos;
        EXPECT_EQ(resolved->path, host(test.host)) << test.dos;
        EXPECT_EQ(resolved->exists, test.exists) << test.dos;
    }
}

TEST_F(DosPaths, HostPathsInDosForm) {
    EXPECT_EQ(pc::dos_path_from_host(host("c/Dir/Tamo")), "C:\\Dir\\Tamo");
    EXPECT_EQ(pc::dos_path_from_host(host("d")), "D:\\");
    EXPECT_EQ(pc::dos_path_from_host(host("dd")), std::nullopt);
    EXPECT_EQ(pc::dos_path_from_host("/etc"), std::nullopt);
    auto back = pc::dos_resolve(*pc::dos_path_from_host(host("d/Games")));
    ASSERT_TRUE(back);
    EXPECT_EQ(back->path, host("d/Games"));
}

TEST_F(DosPaths, CurrentDriveAndDirectories) {
    EXPECT_EQ(pc::dos_current_drive(), 'C');
    EXPECT_EQ(pc::dos_current_directory('C'), "\\work");
    EXPECT_EQ(pc::dos_current_directory('D'), "\\");
    ASSERT_TRUE(pc::dos_chdir("D:\\GAMES"));  // another drive: remembered, not entered
    EXPECT_EQ(pc::dos_current_drive(), 'C');
    EXPECT_EQ(pc::dos_current_directory('D'), "\\Games");
    ASSERT_TRUE(pc::dos_set_current_drive('d'));
    EXPECT_EQ(std::filesystem::current_path(), box.path("d/Games"));
    EXPECT_EQ(pc::dos_current_directory('C'), "\\work");
    EXPECT_FALSE(pc::dos_chdir("C:\\DIR\\NAME.TXT"));
    EXPECT_FALSE(pc::dos_set_current_drive('Q'));
}

TEST(DosProgramDirectory, IsTheRunningProgramsFolder) {
    pc::set_drive_table({pc::Drive{'C', "/", std::nullopt}});
    auto folder = pc::dos_program_directory();
    ASSERT_TRUE(folder);
    // The test program itself, by its name in capitals (names match in any case).
    const std::string program = std::filesystem::read_symlink("/proc/self/exe").filename();
    auto host = pc::dos_resolve(*folder + "\\" + pc::dos_upper(program));
    ASSERT_TRUE(host);
    EXPECT_TRUE(host->exists);
    EXPECT_EQ(folder->rfind("C:\\", 0), 0u);
}

TEST(DosNames, CaseChangesOnlyAsciiLetters) {
    EXPECT_EQ(pc::dos_upper("c:\\quillet\\tamo.exe \x84"), "C:\\QUILLET\\TAMO.EXE \x84");
    EXPECT_EQ(pc::dos_lower("NAME.EXE"), "name.exe");
    EXPECT_TRUE(pc::dos_same_name("Manual.Doc", "MANUAL.DOC"));
    EXPECT_FALSE(pc::dos_same_name("Manual.Doc", "Manual.Do"));
}

}  // namespace
