/*
 * Checks the periodic database from a directory name to a decoded record, against files built in
 * memory and placed on a sandboxed drive C. Most tests hand a byte string to the fixture, which
 * writes the file, opens it, looks up one element and closes it again. They then inspect the
 * global element_record that the lookup filled. A lookup needs an open database, and a changed
 * file counts from the next opening on.
 */
#include "physics/database.h"

#include <gtest/gtest.h>

#include <string>

#include "unit/platform/dos/sandbox.h"

namespace physics {
namespace {

using testing_sandbox::Sandbox;

// Record k named "Element k" with atomic number k, count records in all.
std::string numbered_file(int count) {
    std::string bytes;
    for (int k = 1; k <= count; ++k) {
        ElementRecord r;
        r.name = "Element " + std::to_string(k);
        r.atomic_number = float(k);
        const RecordBytes record = encode_record(r);
        // Records of 302 bytes lie end to end without a header, so element k starts at byte (k -
        // 1) * 302.
        bytes.append(record.begin(), record.end());
    }
    return bytes;
}

class PeriodicDatabaseTest : public testing::Test {
  protected:
    void SetUp() override { box.map({{'C', "c", std::nullopt}}); }
    // The open database is global state and some tests leave it open, so it is closed here for the
    // next test. After found this is a second close in a row.
    void TearDown() override { close_periodic_database(); }

    // Whether element n is found in a file of these bytes.
    bool found(const std::string& bytes, int16_t n) {
        // Writing before the opening and closing after the read lets one test call this
        // repeatedly, each time with its own bytes.
        box.file("c/prog/Periodic.Dbs", bytes);
        EXPECT_EQ(open_periodic_database("C:\\PROG"), 1);
        const int result = read_element_record(n);
        close_periodic_database();
        return result == 1;
    }

    Sandbox box;
};

TEST(DatabaseNameTest, BackslashOnlyWhereTheDirectoryNeedsOne) {
    // A bare "C:" gets no backslash, because "C:\" would mean the root instead of the drive's
    // current directory.
    const std::pair<const char*, const char*> cases[] = {
        {"C:\\", "C:\\Periodic.Dbs"},
        {"C:\\TOOLS", "C:\\TOOLS\\Periodic.Dbs"},
        {"C:\\AB", "C:\\AB\\Periodic.Dbs"},
        {"C:", "C:Periodic.Dbs"},
        {"ABC", "ABC\\Periodic.Dbs"},
        {"C:\\home\\ann\\quillet", "C:\\home\\ann\\quillet\\Periodic.Dbs"},
    };
    for (const auto& [directory, name] : cases) EXPECT_EQ(database_name(directory), name);
}

TEST_F(PeriodicDatabaseTest, LastElementComesFromTheLastRecordsBytes) {
    // Bytes 32918 to 33219 carry element 110; one more record after it is never read.
    std::string bytes = numbered_file(111);
    EXPECT_TRUE(found(bytes, 110));
    EXPECT_EQ(element_record.name, "Element 110");
    EXPECT_EQ(element_record.atomic_number, 110.0f);
    bytes[32918] = 'Z';
    EXPECT_TRUE(found(bytes, 110));
    EXPECT_EQ(element_record.name, "Zlement 110");
    EXPECT_FALSE(found(bytes, 111));
}

TEST_F(PeriodicDatabaseTest, ShortFileHoldsOnlyItsRecords) {
    const std::string fifty = numbered_file(50);
    EXPECT_TRUE(found(fifty, 50));
    EXPECT_EQ(element_record.name, "Element 50");
    EXPECT_FALSE(found(fifty, 51));
    // A record cut short is not found, though it has begun.
    EXPECT_FALSE(found(fifty.substr(0, fifty.size() - 1), 50));
    // The cut file has 15099 bytes: record 49 ends at 14798, which leaves 301 of the 302 bytes for
    // record 50.
    EXPECT_TRUE(found(fifty.substr(0, fifty.size() - 1), 49));
    // An empty file still opens, as found expects; it is the read that fails.
    EXPECT_FALSE(found("", 1));
}

TEST_F(PeriodicDatabaseTest, NumbersOutOfRangeAreNeverLookedUp) {
    const std::string full = numbered_file(120);
    // The file holds 120 records, so 111 is refused by the limit of 110 and not for lack of bytes.
    for (int16_t n : {int16_t(0), int16_t(-1), int16_t(111), int16_t(-32768), int16_t(32767)})
        EXPECT_FALSE(found(full, n)) << n;
    EXPECT_TRUE(found(full, 1));
    EXPECT_EQ(element_record.name, "Element 1");
}

TEST_F(PeriodicDatabaseTest, MissingFileOrFolderDoesNotOpen) {
    EXPECT_EQ(open_periodic_database("C:\\PROG"), 0);
    // A folder bearing the file's name must not count as the file.
    box.folder("c/prog/Periodic.Dbs");
    EXPECT_EQ(open_periodic_database("C:\\PROG"), 0);
    EXPECT_EQ(read_element_record(1), 0);
}

TEST_F(PeriodicDatabaseTest, NameIsFoundInAnyLetterCase) {
    box.file("c/prog/PERIODIC.DBS", numbered_file(3));
    ASSERT_EQ(open_periodic_database("C:\\prog"), 1);
    EXPECT_EQ(read_element_record(3), 1);
    EXPECT_EQ(element_record.name, "Element 3");
}

TEST_F(PeriodicDatabaseTest, ReplacedFileIsReadAtTheNextOpening) {
    EXPECT_TRUE(found(numbered_file(10), 5));
    EXPECT_EQ(element_record.name, "Element 5");
    ElementRecord other;
    other.name = "Replaced";
    const RecordBytes record = encode_record(other);
    // The new record follows four of 302 bytes, so it starts at 1208, where element 5 is looked
    // up.
    std::string bytes = numbered_file(4) + std::string(record.begin(), record.end());
    EXPECT_TRUE(found(bytes, 5));
    EXPECT_EQ(element_record.name, "Replaced");
}

TEST_F(PeriodicDatabaseTest, ProgramInTheRootFindsTheFileThere) {
    box.file("c/Periodic.Dbs", numbered_file(2));
    ASSERT_EQ(open_periodic_database("C:\\"), 1);
    EXPECT_EQ(read_element_record(2), 1);
}

}  // namespace
}  // namespace physics
