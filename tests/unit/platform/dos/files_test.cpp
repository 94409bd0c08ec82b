#include <gtest/gtest.h>
#include <sys/stat.h>

#include <vector>

#include "platform/dos/dos.h"
#include "unit/platform/dos/sandbox.h"

namespace {

using testing_sandbox::Sandbox;

struct Call {
    uint16_t error_word;
    uint16_t code;
};

class DosFiles : public testing::Test {
  protected:
    void SetUp() override {
        box.file("c/src.txt", "hello");
        box.folder("a");
        box.map({{'A', "a", 1000}, {'C', "c", std::nullopt}, {'B', "nodisk", std::nullopt}});
        box.enter("c");
        pc::set_critical_error_handler([this](uint16_t word, uint16_t code) {
            calls.push_back({word, code});
            return answers.empty() ? pc::CriticalAnswer::ignore : next_answer();
        });
    }
    pc::CriticalAnswer next_answer() {
        pc::CriticalAnswer answer = answers.front();
        answers.erase(answers.begin());
        if (before_retry) before_retry();
        return answer;
    }
    pc::HostPath resolve(const char* dos) { return *pc::dos_resolve(dos); }

    Sandbox box;
    std::vector<Call> calls;
    std::vector<pc::CriticalAnswer> answers;
    std::function<void()> before_retry;
};

TEST_F(DosFiles, MissingFolderIsDiskNotInDrive) {
    EXPECT_FALSE(pc::dos_resolve("B:\\FILE.TXT"));
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].error_word & 0xFF, 1);    // drive B:
    EXPECT_EQ(calls[0].error_word & 0x8000, 0);  // a disk error
    EXPECT_EQ(calls[0].code & 0xFF, pc::CRITICAL_NOT_READY);
    EXPECT_EQ(pc::dos_extended_error().code, pc::DOS_NOT_READY);
}

TEST_F(DosFiles, RetryRunsTheCallAgain) {
    answers = {pc::CriticalAnswer::retry};
    before_retry = [this] { box.folder("nodisk"); };
    auto resolved = pc::dos_resolve("B:\\FILE.TXT");
    ASSERT_TRUE(resolved);
    EXPECT_EQ(resolved->path, box.path("nodisk/file.txt").string());
    EXPECT_EQ(calls.size(), 1u);
}

TEST_F(DosFiles, WriteProtectedFolderRefusesWrites) {
    chmod(box.path("a").c_str(), 0555);
    pc::HostPath temporary;
    EXPECT_EQ(pc::dos_create_beside(resolve("A:\\NEW.TXT"), temporary), -1);
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].code & 0xFF, pc::CRITICAL_WRITE_PROTECT);
    EXPECT_EQ(calls[0].error_word & 0x01FF, 0x0100);  // a write on drive A:
    EXPECT_EQ(pc::dos_extended_error().code, pc::DOS_WRITE_PROTECT);
    EXPECT_TRUE(std::filesystem::is_empty(box.path("a")));
    int handle = pc::dos_open_read(resolve("C:\\SRC.TXT"));  // reading stays possible
    EXPECT_GE(handle, 0);
    pc::dos_close(handle);
}

TEST_F(DosFiles, CapacityLimitsFreeSpaceAndWrites) {
    box.file("a/old.bin", std::string(300, 'o'));
    EXPECT_EQ(pc::dos_free_space('A'), 700u);
    pc::HostPath temporary;
    int handle = pc::dos_create_beside(resolve("A:\\NEW.BIN"), temporary);
    ASSERT_GE(handle, 0);
    EXPECT_EQ(std::filesystem::path(temporary.path).parent_path(), box.path("a"));
    std::string block(600, 'n');
    EXPECT_TRUE(pc::dos_write(handle, block.data(), block.size()));
    EXPECT_FALSE(pc::dos_write(handle, block.data(), block.size()));
    EXPECT_EQ(pc::dos_extended_error().code, pc::DOS_DISK_FULL);
    EXPECT_TRUE(calls.empty());  // a full disk is no critical error
    EXPECT_TRUE(pc::dos_close(handle));
    EXPECT_EQ(std::filesystem::file_size(temporary.path), 700u);
    EXPECT_EQ(pc::dos_free_space('A'), 0u);
}

TEST_F(DosFiles, FreeSpaceOfAnUnlimitedDriveIsTheFileSystems) {
    auto free = pc::dos_free_space('C');
    ASSERT_TRUE(free);
    EXPECT_GT(*free, 0u);
    EXPECT_FALSE(pc::dos_free_space('Q'));
}

TEST_F(DosFiles, CreatedFilesAreNewAndPrivate) {
    pc::HostPath first, second;
    int a = pc::dos_create_beside(resolve("C:\\SRC.TXT"), first);
    int b = pc::dos_create_beside(resolve("C:\\SRC.TXT"), second);
    ASSERT_GE(a, 0);
    ASSERT_GE(b, 0);
    EXPECT_NE(first.path, second.path);
    struct stat info {};
    stat(first.path.c_str(), &info);
    EXPECT_EQ(info.st_mode & 0777, 0600u);
    EXPECT_EQ(box.read("c/src.txt"), "hello");
    pc::dos_close(a);
    pc::dos_close(b);
}

// A folder is refused at the open already, as DOS refuses it; a pipe is no file
// (and opening it does not wait for a writer).
TEST_F(DosFiles, ReadingAFolderOrAPipeFails) {
    box.folder("c/folder");
    EXPECT_EQ(pc::dos_open_read(resolve("C:\\FOLDER")), -1);
    EXPECT_EQ(pc::dos_extended_error().code, pc::DOS_ACCESS_DENIED);
    EXPECT_EQ(pc::dos_open_read(resolve("C:\\MISSING")), -1);
    EXPECT_EQ(pc::dos_extended_error().code, pc::DOS_FILE_NOT_FOUND);
    ASSERT_EQ(mkfifo(box.path("c/pipe").c_str(), 0644), 0);
    EXPECT_EQ(pc::dos_open_read(resolve("C:\\PIPE")), -1);
    EXPECT_EQ(pc::dos_extended_error().code, pc::DOS_FILE_NOT_FOUND);
    EXPECT_EQ(pc::open_regular_file(box.path("c/pipe").string()), -1);
    EXPECT_EQ(pc::fopen_regular_file(box.path("c/pipe").string()), nullptr);
    int fd = pc::open_regular_file(box.path("c/src.txt").string());
    EXPECT_GE(fd, 0);
    close(fd);
}

TEST_F(DosFiles, AttributesFollowTheMode) {
    EXPECT_EQ(pc::attributes_of_mode(S_IFREG | 0444), pc::DOS_ARCHIVE | pc::DOS_READ_ONLY);
    EXPECT_EQ(pc::attributes_of_mode(S_IFREG | 0640), pc::DOS_ARCHIVE);
    EXPECT_EQ(pc::attributes_of_mode(S_IFDIR | 0755), pc::DOS_DIRECTORY);
    EXPECT_EQ(pc::mode_with_attributes(0755, pc::DOS_READ_ONLY), 0555u);
    EXPECT_EQ(pc::mode_with_attributes(0444, pc::DOS_ARCHIVE), 0644u);
    EXPECT_EQ(pc::mode_with_attributes(0640, pc::DOS_ARCHIVE), 0640u);
    pc::HostPath source = resolve("C:\\SRC.TXT");
    ASSERT_TRUE(pc::dos_set_attributes(source, pc::DOS_READ_ONLY));
    EXPECT_EQ(pc::dos_get_attributes(source), pc::DOS_ARCHIVE | pc::DOS_READ_ONLY);
}

TEST_F(DosFiles, TimeStampsAndModeGoOntoAnOpenFile) {
    pc::HostPath temporary;
    int handle = pc::dos_create_beside(resolve("C:\\COPY.TXT"), temporary);
    ASSERT_GE(handle, 0);
    timespec stamp{1'000'000'000, 123'456'789};
    EXPECT_TRUE(pc::dos_set_file_time(handle, stamp, stamp));
    EXPECT_TRUE(pc::dos_set_mode(handle, 0444));
    EXPECT_TRUE(pc::dos_close(handle));
    auto info = pc::dos_file_info(temporary);
    ASSERT_TRUE(info);
    EXPECT_EQ(info->modified.tv_sec, stamp.tv_sec);
    EXPECT_EQ(info->modified.tv_nsec, stamp.tv_nsec);
    EXPECT_EQ(info->mode & 0777, 0444u);
}

TEST_F(DosFiles, RenameReplacesInOneStep) {
    box.file("c/target.txt", "old");
    pc::HostPath temporary;
    int handle = pc::dos_create_beside(resolve("C:\\TARGET.TXT"), temporary);
    ASSERT_TRUE(pc::dos_write(handle, "new", 3));
    ASSERT_TRUE(pc::dos_commit(handle));
    ASSERT_TRUE(pc::dos_close(handle));
    ASSERT_TRUE(pc::dos_rename(temporary, resolve("C:\\TARGET.TXT")));
    EXPECT_EQ(box.read("c/target.txt"), "new");
    EXPECT_FALSE(std::filesystem::exists(temporary.path));
}

}  // namespace
