/*
 * Checks how a DOS path is split into drive, directory, name and extension, and how a partial path
 * is made absolute. Splitting works on the text alone; absolute paths also need a sandbox, because
 * they depend on the current drive and on each drive's own current folder.
 */
#include "installer/dos_names.h"

#include <gtest/gtest.h>

#include "unit/platform/dos/sandbox.h"

namespace {

using installer::PathParts;

struct SplitCase {
    const char* path;
    PathParts parts;
};

TEST(DosNames, SplitLikeTheRunTimeLibrary) {
    // In each case the four parts joined give the path back. A dot in a folder name starts no
    // extension, and "." and ".." count as names.
    const SplitCase cases[] = {
        {"C:\\QUILLET\\TAMO.EXE", {"C:", "\\QUILLET\\", "TAMO", ".EXE"}},
        {"A:", {"A:", "", "", ""}},
        {"A:\\", {"A:", "\\", "", ""}},
        {"MANUAL.DOC", {"", "", "MANUAL", ".DOC"}},
        {"/opt/quillet", {"", "/opt/", "quillet", ""}},
        {"D:NAME.TXT", {"D:", "", "NAME", ".TXT"}},
        {"C:\\DIR.X\\FILE", {"C:", "\\DIR.X\\", "FILE", ""}},
        {".", {"", "", ".", ""}},
        {"..", {"", "", "..", ""}},
        {"C:\\A\\..", {"C:", "\\A\\", "..", ""}},
    };
    for (const SplitCase& test : cases) {
        PathParts parts = installer::split_path(test.path);
        EXPECT_EQ(parts.drive, test.parts.drive) << test.path;
        EXPECT_EQ(parts.directory, test.parts.directory) << test.path;
        EXPECT_EQ(parts.name, test.parts.name) << test.path;
        EXPECT_EQ(parts.extension, test.parts.extension) << test.path;
    }
    EXPECT_TRUE(installer::is_drive_root(installer::split_path("A:\\")));
    EXPECT_TRUE(installer::is_bare_drive(installer::split_path("A:")));
    EXPECT_FALSE(installer::is_drive_root(installer::split_path("A:\\X")));
}

TEST(DosNames, AbsolutePathsTakeTheCurrentDriveAndDirectory) {
    testing_sandbox::Sandbox box;
    box.folder("c/dist");
    box.folder("d/work");
    box.map({{'C', "c", std::nullopt}, {'D', "d", std::nullopt}});
    box.enter("c/dist");
    // Sets the current folder of D only; C stays the current drive, so TAMO.EXE resolves there and
    // D:NAME.TXT under work.
    ASSERT_TRUE(pc::dos_chdir("D:\\WORK"));
    EXPECT_EQ(installer::absolute_path("TAMO.EXE"), "C:\\dist\\TAMO.EXE");
    EXPECT_EQ(installer::absolute_path("\\QUILLET"), "C:\\QUILLET");
    EXPECT_EQ(installer::absolute_path("/opt/quillet"), "C:\\opt\\quillet");
    EXPECT_EQ(installer::absolute_path("D:NAME.TXT"), "D:\\work\\NAME.TXT");
    EXPECT_EQ(installer::absolute_path("D:\\X"), "D:\\X");
    // A bare drive stays as it is and is not extended by its current folder.
    EXPECT_EQ(installer::absolute_path("D:"), "D:");
}

}  // namespace
