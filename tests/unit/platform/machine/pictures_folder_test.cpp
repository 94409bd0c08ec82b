#include "platform/machine/pictures_folder.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>

namespace {

namespace fs = std::filesystem;

TEST(NumberedPictures, EveryEntryTakesItsNameADanglingLinkToo) {
    std::string pattern = (fs::temp_directory_path() / "quillet-pictures-XXXXXX").string();
    const fs::path folder = mkdtemp(pattern.data());
    EXPECT_EQ(pc::next_numbered_picture(folder, "graph"), folder / "graph-001.png");
    fs::create_symlink(folder / "nowhere", folder / "graph-001.png");
    fs::create_directory(folder / "graph-002.png");
    std::ofstream(folder / "graph-003.png") << "taken";
    const fs::path next = pc::next_numbered_picture(folder, "graph");
    EXPECT_EQ(next, folder / "graph-004.png");
    EXPECT_EQ(pc::write_new_file(next, "picture"), 0);
    EXPECT_EQ(pc::write_new_file(folder / "graph-001.png", "picture"), EEXIST);
    EXPECT_FALSE(fs::exists(folder / "nowhere"));  // nothing written through the link
    // The vector picture and the samples written beside a graph take its number.
    std::ofstream(folder / "graph-005.svg") << "taken";
    fs::create_symlink(folder / "nowhere", folder / "graph-006.csv");
    EXPECT_EQ(pc::next_numbered_picture(folder, "graph"), folder / "graph-007.png");
    fs::remove_all(folder);
}

}  // namespace
