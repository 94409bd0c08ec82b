#include "calc/constants.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "unit/calc/listing_fields.h"

namespace calc {
namespace {

using calc_test::fields;
using calc_test::PRODUCT_CONSTANTS;

std::string written(long double value) {
    char text[64];
    std::snprintf(text, sizeof text, "%0.17Lg", value);
    return text;
}

TEST(BuiltinConstantsTest, AreTheNearestDoublesWidened) {
    EXPECT_EQ(written(builtin_constant(2)), "6.6725899999999997e-11");
    EXPECT_EQ(written(builtin_constant(1)), "299792458");
    EXPECT_EQ(written(builtin_constant(30)), "25812.8056");
    EXPECT_EQ(builtin_constant(26), static_cast<long double>(6.0221367e23));
    EXPECT_NE(builtin_constant(26), 6.0221367e23L);  // not the 80-bit nearest
}

TEST(BuiltinConstantsTest, EntryNumbersAreClamped) {
    struct Case {
        int32_t entry;
        int want;
    };
    const Case cases[] = {
        {2, 2},
        {1, 1},
        {29, 29},
        {30, 30},
        {99, 30},
        {0, 1},
        {-4, 1},
        {32767, 30},
        {-1, 1},
        // The number is a 16-bit value: 65538 is 2, 32768 is -32768.
        {65538, 2},
        {32768, 1},
        {65536 + 30, 30},
    };
    for (const Case& c : cases) EXPECT_EQ(constant_number(c.entry), c.want) << c.entry;
}

class ListingTest : public testing::Test {
  protected:
    void SetUp() override {
        dir_ = std::filesystem::temp_directory_path() /
               ("constants_test_" + std::to_string(::getpid()));
        std::filesystem::create_directories(dir_);
    }
    void TearDown() override { std::filesystem::remove_all(dir_); }

    std::string file_with(const std::string& bytes) {
        const std::string path = (dir_ / "Constant.Dbs").string();
        std::ofstream(path, std::ios::binary) << bytes;
        return path;
    }

    std::filesystem::path dir_;
};

TEST_F(ListingTest, ProductFileListsTheBuiltinConstantsInOrder) {
    const auto listing = read_constants_listing(PRODUCT_CONSTANTS.string());
    ASSERT_TRUE(listing);
    for (int n = 1; n <= CONSTANT_COUNT; ++n) {
        const std::string& left = listing->left[n];
        const std::string& right = listing->right[n];
        EXPECT_EQ(std::stoi(left), n) << left;
        EXPECT_EQ(std::stoi(right), n) << right;
        // "n  SYMBOL  VALUE  UNIT": the value is the third word, written whole.
        const auto words = fields(right, 3);
        ASSERT_GE(words.size(), 3u) << right;
        const std::string& text = words[2].second;
        char* end = nullptr;
        const double value = std::strtod(text.c_str(), &end);
        EXPECT_EQ(end, text.c_str() + text.size()) << right;
        EXPECT_EQ(static_cast<long double>(value), builtin_constant(n)) << right;
    }
}

TEST_F(ListingTest, MissingOrUnreadableFileIsNotAListing) {
    EXPECT_FALSE(read_constants_listing((dir_ / "absent.dbs").string()));
    EXPECT_FALSE(read_constants_listing(dir_.string()));  // a folder opens but cannot be read
}

TEST_F(ListingTest, FileWithoutReadPermissionIsNotAListing) {
    const std::string path = file_with("1 c\n");
    ::chmod(path.c_str(), 0);
    if (std::ifstream(path).good()) GTEST_SKIP() << "permissions do not apply to this user";
    EXPECT_FALSE(read_constants_listing(path));
}

TEST_F(ListingTest, ShortFileLeavesTheRestEmpty) {
    const auto listing = read_constants_listing(file_with("a\nb\nc"));
    ASSERT_TRUE(listing);
    EXPECT_EQ(listing->left[0], "a");
    EXPECT_EQ(listing->left[1], "b");
    EXPECT_EQ(listing->left[2], "c");
    EXPECT_EQ(listing->left[3], "");
    EXPECT_EQ(listing->right[0], "");
    EXPECT_TRUE(read_constants_listing(file_with("")));
}

TEST_F(ListingTest, SixtySecondLineIsTheLastRightHalf) {
    std::string bytes;
    for (int line = 1; line <= 63; ++line) bytes += "line " + std::to_string(line) + "\r\n";
    const auto listing = read_constants_listing(file_with(bytes));
    ASSERT_TRUE(listing);
    EXPECT_EQ(listing->left[0], "line 1");  // CR LF is one line end
    EXPECT_EQ(listing->left[30], "line 31");
    EXPECT_EQ(listing->right[0], "line 32");
    EXPECT_EQ(listing->right[30], "line 62");
}

TEST_F(ListingTest, LineOfTheLimitOrLongerPushesTheRowsDown) {
    const std::string limit(57, 'x');
    auto listing = read_constants_listing(file_with(std::string(56, 'y') + "\nnext\n"));
    EXPECT_EQ(listing->left[0], std::string(56, 'y'));
    EXPECT_EQ(listing->left[1], "next");

    listing = read_constants_listing(file_with(limit + "\nnext\n"));
    EXPECT_EQ(listing->left[0], limit);
    EXPECT_EQ(listing->left[1], "");
    EXPECT_EQ(listing->left[2], "next");

    listing = read_constants_listing(file_with(limit + limit + "tail\nnext\n"));
    EXPECT_EQ(listing->left[0], limit);
    EXPECT_EQ(listing->left[1], limit);
    EXPECT_EQ(listing->left[2], "tail");
    EXPECT_EQ(listing->left[3], "next");
}

TEST_F(ListingTest, EndlessLineFillsBothColumnsWithoutOverrunning) {
    const auto listing = read_constants_listing(file_with(std::string(100000, 'z')));
    ASSERT_TRUE(listing);
    EXPECT_EQ(listing->left[0], std::string(57, 'z'));
    EXPECT_EQ(listing->right[30], std::string(57, 'z'));
}

TEST_F(ListingTest, BinaryBytesEndRowsLikeCStrings) {
    auto listing = read_constants_listing(file_with(std::string("ab\0cd\nnext\n", 11)));
    EXPECT_EQ(listing->left[0], "ab");
    EXPECT_EQ(listing->left[1], "next");
    listing = read_constants_listing(file_with("one\nt\x1Awo\nthree\n"));
    EXPECT_EQ(listing->left[1], "t");  // Ctrl+Z ends a text-mode file
    EXPECT_EQ(listing->left[2], "");

    std::mt19937 random(7);
    std::string noise(8192, '\0');
    for (char& c : noise) c = static_cast<char>(random());
    listing = read_constants_listing(file_with(noise));
    ASSERT_TRUE(listing);
    for (const std::string& row : listing->left) EXPECT_LE(row.size(), 57u);
}

}  // namespace
}  // namespace calc
