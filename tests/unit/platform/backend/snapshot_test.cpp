#include "platform/backend/headless/snapshot.h"

#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/resource.h>

#include <csignal>
#include <filesystem>

#include "platform/backend/backend.h"

namespace {

namespace fs = std::filesystem;

// Writes past this many bytes fail (EFBIG) as on a full disk, while it lives.
class FileSizeLimit {
  public:
    explicit FileSizeLimit(rlim_t bytes) {
        getrlimit(RLIMIT_FSIZE, &saved_);
        previous_ = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limited = saved_;
        limited.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limited);
    }
    ~FileSizeLimit() {
        setrlimit(RLIMIT_FSIZE, &saved_);
        std::signal(SIGXFSZ, previous_);
    }

  private:
    rlimit saved_{};
    void (*previous_)(int) = nullptr;
};

TEST(Snapshot, APictureThatCannotBeWrittenWholeIsRemoved) {
    std::string pattern = (fs::temp_directory_path() / "quillet-snapshots-XXXXXX").string();
    const fs::path folder = mkdtemp(pattern.data());
    pc::Machine machine;
    std::string error;
    {
        FileSizeLimit full_disk(100);
        EXPECT_FALSE(pc::write_snapshot(machine, folder.string(), "shot", error));
    }
    EXPECT_NE(error.find("cannot write " + (folder / "shot.png").string()), std::string::npos)
        << error;
    EXPECT_TRUE(fs::is_empty(folder));
    EXPECT_TRUE(pc::write_snapshot(machine, folder.string(), "shot", error)) << error;
    EXPECT_GT(fs::file_size(folder / "shot.png"), 100u);
    fs::remove_all(folder);
}

}  // namespace
