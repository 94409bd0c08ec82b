#include "installer/copy_engine.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <csignal>
#include <cstring>
#include <deque>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "unit/platform/dos/sandbox.h"

namespace {

namespace fs = std::filesystem;
using installer::CopyScreen;
using testing_sandbox::Sandbox;

// Records what the engine shows; answers its questions from queues.
class RecordingScreen : public CopyScreen {
  public:
    void draw_window() override { log("window"); }
    void show_action(std::string_view action) override { actions.emplace_back(action); }
    void show_source(std::string_view source) override { log("source " + std::string(source)); }
    void show_destination(std::string_view d) override { log("dest " + std::string(d)); }
    void show_free_space(uint64_t bytes) override { log("free " + std::to_string(bytes)); }
    void show_start() override { log("start"); }
    void show_progress(uint64_t copied, uint64_t size) override {
        progress.push_back(copied);
        (void)size;
    }
    void show_complete(bool full_percentage) override {
        log(full_percentage ? "complete 100%" : "complete");
    }
    char ask_overwrite() override {
        ++overwrite_questions;
        char answer = overwrite_answers.front();
        overwrite_answers.pop_front();
        return answer;
    }
    bool ask_next_disk() override {
        ++disk_prompts;
        if (on_disk_prompt) on_disk_prompt();
        bool go_on = disk_answers.front();
        disk_answers.pop_front();
        return go_on;
    }
    void show_cursor(bool visible) override { cursor_visible = visible; }

    bool logged(const std::string& line) const {
        return std::find(events.begin(), events.end(), line) != events.end();
    }

    std::vector<std::string> events, actions;
    std::vector<uint64_t> progress;
    std::deque<char> overwrite_answers;
    std::deque<bool> disk_answers;
    std::function<void()> on_disk_prompt;
    int overwrite_questions = 0;
    int disk_prompts = 0;
    bool cursor_visible = true;

  private:
    void log(std::string line) { events.push_back(std::move(line)); }
};

const std::vector<std::string_view> PRODUCT = {"tamo.exe", "manual.doc", "periodic.dbs",
                                               "quillet.exe", "constant.dbs"};

class CopyEngine : public testing::Test {
  protected:
    void SetUp() override {
        installer::replace_all = false;
        box.file("c/dist/Tamo", "viewer program", 0755);
        box.file("c/dist/Manual.Doc", "manual text");
        box.file("c/dist/Periodic.Dbs", std::string(302 * 3, 'p'), 0444);
        box.file("c/dist/quillet", std::string(3 * installer::COPY_BLOCK + 7, 'q'), 0755);
        box.file("c/dist/Constant.Dbs", "constants");
        timespec stamps[2] = {{1'500'000'000, 0}, {1'600'000'000, 250'000'000}};
        utimensat(AT_FDCWD, box.path("c/dist/Manual.Doc").c_str(), stamps, 0);
        box.folder("a");
        box.map({{'A', "a", 2000}, {'C', "c", std::nullopt}, {'B', "nodisk", std::nullopt}});
        box.enter("c/dist");
        pc::set_critical_error_handler([this](uint16_t word, uint16_t code) {
            critical_calls.push_back({word, code});
            return pc::CriticalAnswer::ignore;
        });
    }
    int copy_list(std::string_view destination) {
        return installer::copy_file_list(screen, PRODUCT, destination);
    }
    int copy_one(std::string_view source, std::string_view destination, bool overwrite = false,
                 bool settled = false) {
        return installer::copy_one_file(screen, source, destination, overwrite, settled);
    }
    std::vector<std::string> files_in(const std::string& folder) {
        std::vector<std::string> names;
        for (auto& entry : fs::directory_iterator(box.path(folder)))
            names.push_back(entry.path().filename().string());
        std::sort(names.begin(), names.end());
        return names;
    }

    Sandbox box;
    RecordingScreen screen;
    std::vector<std::pair<uint16_t, uint16_t>> critical_calls;
};

TEST_F(CopyEngine, InstallsIntoANewDirectory) {
    ASSERT_EQ(copy_list("C:\\QUILLET"), installer::COPY_DONE);
    EXPECT_EQ(files_in("c/quillet"), (std::vector<std::string>{"constant.dbs", "manual.doc",
                                                               "periodic.dbs", "quillet", "tamo"}));
    EXPECT_EQ(box.read("c/quillet/quillet"), box.read("c/dist/quillet"));
    EXPECT_EQ(box.read("c/quillet/tamo"), "viewer program");
    EXPECT_TRUE(screen.logged("dest C:\\QUILLET"));
    EXPECT_TRUE(screen.logged("source TAMO.EXE"));
    EXPECT_TRUE(screen.logged("dest C:\\QUILLET\\TAMO.EXE"));
    EXPECT_TRUE(screen.cursor_visible);
}

TEST_F(CopyEngine, CopiesKeepModeAndTimeStamps) {
    ASSERT_EQ(copy_list("/quillet"), installer::COPY_DONE);
    struct stat copy {
    }, original{};
    stat(box.path("c/quillet/manual.doc").c_str(), &copy);
    stat(box.path("c/dist/Manual.Doc").c_str(), &original);
    EXPECT_EQ(copy.st_mtim.tv_sec, 1'600'000'000);
    EXPECT_EQ(copy.st_mtim.tv_nsec, 250'000'000);
    EXPECT_EQ(copy.st_mode & 07777, original.st_mode & 07777);
    stat(box.path("c/quillet/periodic.dbs").c_str(), &copy);
    EXPECT_EQ(copy.st_mode & 07777, 0444u);  // a read-only source gives a read-only copy
    stat(box.path("c/quillet/tamo").c_str(), &copy);
    EXPECT_EQ(copy.st_mode & 07777, 0755u);
}

TEST_F(CopyEngine, ProgressGoesBlockByBlock) {
    ASSERT_EQ(copy_one("QUILLET.EXE", "C:\\OUT.EXE"), installer::COPY_DONE);
    uint64_t block = installer::COPY_BLOCK;
    EXPECT_EQ(screen.progress, (std::vector<uint64_t>{block, 2 * block, 3 * block, 3 * block + 7}));
    EXPECT_TRUE(screen.logged("complete 100%"));  // an odd size
    EXPECT_EQ(screen.actions.back(), "Done     ");
}

TEST_F(CopyEngine, EmptyAndOneByteSources) {
    box.file("c/dist/empty.dat", "");
    box.file("c/dist/one.dat", "1");
    ASSERT_EQ(copy_one("EMPTY.DAT", "C:\\E.DAT"), installer::COPY_DONE);
    EXPECT_TRUE(screen.progress.empty());
    EXPECT_TRUE(screen.logged("complete 100%"));
    EXPECT_EQ(fs::file_size(box.path("c/e.dat")), 0u);
    ASSERT_EQ(copy_one("ONE.DAT", "C:\\O.DAT"), installer::COPY_DONE);
    EXPECT_EQ(screen.progress, std::vector<uint64_t>{1});
    EXPECT_EQ(box.read("c/o.dat"), "1");
}

TEST_F(CopyEngine, ProgressArithmeticIsSixtyFourBit) {
    const uint64_t big = 5'000'000'000ull;
    EXPECT_EQ(installer::progress_percent(big / 2, big), 50);
    EXPECT_EQ(installer::progress_percent(big, big), 100);
    EXPECT_EQ(installer::progress_percent(0, 0), 100);
    EXPECT_EQ(installer::progress_percent(3, 1), 300);  // a source that grew
    EXPECT_EQ(installer::progress_cells(300), installer::BAR_CELLS);
    EXPECT_EQ(installer::progress_cells(99), 19);
    EXPECT_EQ(installer::progress_cells(-5), 0);
    uint64_t huge = std::numeric_limits<uint64_t>::max() / 3;
    EXPECT_EQ(installer::progress_percent(huge, huge), 100);
}

TEST_F(CopyEngine, ExistingFilesAskUntilReplaceAll) {
    ASSERT_EQ(copy_list("C:\\QUILLET"), installer::COPY_DONE);
    box.file("c/quillet/manual.doc", "edited by hand");
    box.file("c/dist/Tamo", "new viewer", 0755);
    screen.overwrite_answers = {'O', 'S', 'A'};
    ASSERT_EQ(copy_list("C:\\QUILLET"), installer::COPY_DONE);
    EXPECT_EQ(screen.overwrite_questions, 3);  // tamo, manual, periodic; then no more
    EXPECT_TRUE(installer::replace_all);
    EXPECT_EQ(box.read("c/quillet/tamo"), "new viewer");
    EXPECT_EQ(box.read("c/quillet/manual.doc"), "edited by hand");  // skipped
    EXPECT_NE(std::find(screen.actions.begin(), screen.actions.end(), "Skipped"),
              screen.actions.end());
    EXPECT_EQ(files_in("c/quillet").size(), 5u);  // no temporary files left
}

TEST_F(CopyEngine, SkippingTheLastFileEndsTheListWell) {
    ASSERT_EQ(copy_list("C:\\QUILLET"), installer::COPY_DONE);
    screen.overwrite_answers = {'S', 'S', 'S', 'S', 'S'};
    EXPECT_EQ(copy_list("C:\\QUILLET"), installer::COPY_DONE);
    EXPECT_EQ(screen.overwrite_questions, 5);
}

TEST_F(CopyEngine, DestinationWithAnExtensionIsOneFile) {
    box.folder("c/target.dir");
    screen.overwrite_answers = {'O', 'O', 'O', 'O'};
    EXPECT_EQ(copy_list("C:\\TARGET.DIR"), installer::COPY_CANNOT_CREATE);  // a directory
    EXPECT_EQ(files_in("c/target.dir").size(), 0u);
    ASSERT_EQ(copy_list("C:\\ALL.BIN"), installer::COPY_DONE);
    EXPECT_EQ(screen.overwrite_questions, 4);  // from the second file on
    EXPECT_EQ(box.read("c/all.bin"), "constants");
}

TEST_F(CopyEngine, SameFileByAnyNameIsRefused) {
    std::string original = box.read("c/dist/quillet");
    fs::create_directory_symlink(box.path("c/dist"), box.path("c/link"));
    fs::create_hard_link(box.path("c/dist/Manual.Doc"), box.path("c/hard.doc"));
    const char* destinations[] = {"C:\\DIST", "c:\\dist\\", "C:\\LINK", "C:\\DIST\\..\\DIST", "."};
    for (const char* destination : destinations) {
        installer::replace_all = true;
        EXPECT_EQ(copy_list(destination), installer::COPY_ONTO_ITSELF) << destination;
    }
    EXPECT_EQ(copy_one("MANUAL.DOC", "C:\\HARD.DOC", true), installer::COPY_ONTO_ITSELF);
    EXPECT_EQ(box.read("c/dist/quillet"), original);
    EXPECT_EQ(box.read("c/dist/Manual.Doc"), "manual text");
}

TEST_F(CopyEngine, TooLittleSpaceAsksForTheNextDisk) {
    screen.disk_answers = {true, false};
    EXPECT_EQ(copy_one("QUILLET.EXE", "A:\\"), installer::COPY_NO_SPACE);
    EXPECT_EQ(screen.disk_prompts, 2);
    EXPECT_TRUE(screen.logged("free 2000"));
    EXPECT_TRUE(files_in("a").empty());
}

TEST_F(CopyEngine, ANewDiskIsMeasuredAgain) {
    screen.disk_answers = {true};
    screen.on_disk_prompt = [this] { box.map({{'A', "a", 1u << 30}, {'C', "c", std::nullopt}}); };
    EXPECT_EQ(copy_one("QUILLET.EXE", "A:\\"), installer::COPY_DONE);
    EXPECT_EQ(screen.disk_prompts, 1);
    EXPECT_EQ(fs::file_size(box.path("a/quillet")), 3 * installer::COPY_BLOCK + 7);
}

// 500 bytes free: the new file fits once the old one's 1,500 are given back, so the
// old one goes first, as DOS did it.
TEST_F(CopyEngine, AReplaceThatFitsOnlyWithoutTheOldFileDeletesItFirst) {
    box.file("a/manual.doc", std::string(1500, 'o'));
    box.file("c/dist/Manual.Doc", std::string(1500, 'n'));
    EXPECT_EQ(copy_one("MANUAL.DOC", "A:\\", true), installer::COPY_DONE);
    EXPECT_EQ(box.read("a/manual.doc"), std::string(1500, 'n'));
    EXPECT_EQ(files_in("a"), std::vector<std::string>{"manual.doc"});
    EXPECT_EQ(screen.disk_prompts, 0);
}

TEST_F(CopyEngine, AReplaceThatDoesNotFitKeepsTheOldFile) {
    box.file("a/manual.doc", std::string(1500, 'o'));
    box.file("c/dist/Manual.Doc", std::string(2001, 'n'));
    screen.disk_answers = {false};
    EXPECT_EQ(copy_one("MANUAL.DOC", "A:\\", true), installer::COPY_NO_SPACE);
    EXPECT_EQ(box.read("a/manual.doc"), std::string(1500, 'o'));
    EXPECT_EQ(files_in("a"), std::vector<std::string>{"manual.doc"});
}

// A replace with room to spare goes through a new file, so the old one survives a
// failure.
TEST_F(CopyEngine, AReplaceWithRoomWritesBesideTheOldFile) {
    box.map({{'A', "a", 1u << 20}, {'C', "c", std::nullopt}});
    box.file("a/manual.doc", "old");
    struct stat before {};
    stat(box.path("a/manual.doc").c_str(), &before);
    EXPECT_EQ(copy_one("MANUAL.DOC", "A:\\", true), installer::COPY_DONE);
    struct stat after {};
    stat(box.path("a/manual.doc").c_str(), &after);
    EXPECT_NE(before.st_ino, after.st_ino);  // renamed into place, not rewritten
    EXPECT_EQ(box.read("a/manual.doc"), "manual text");
}

// ".." is a folder; nothing lands outside the folder a drive maps, whatever the path.
TEST_F(CopyEngine, DotDotIsAFolderAndNothingGoesAboveTheDrive) {
    EXPECT_EQ(copy_one("MANUAL.DOC", ".."), installer::COPY_DONE);
    EXPECT_EQ(box.read("c/manual.doc"), "manual text");
    EXPECT_NE(copy_one("MANUAL.DOC", "..\\.."), installer::COPY_DONE);
    EXPECT_NE(copy_one("MANUAL.DOC", "C:\\..\\X.DOC"), installer::COPY_DONE);
    EXPECT_EQ(files_in(""), (std::vector<std::string>{"a", "c"}));
    box.map({{'A', "a", 2000}});  // the current folder lies on no drive
    EXPECT_EQ(copy_list("NEW"), installer::COPY_CANNOT_CREATE);
    EXPECT_FALSE(fs::exists(box.path("c/dist/new")));
    EXPECT_EQ(files_in("c"), (std::vector<std::string>{"dist", "manual.doc"}));
}

TEST_F(CopyEngine, TemporaryFilesOfEndedRunsAreRemoved) {
    box.folder("c/out");
    // Process 1 is init: alive, not ours. A number far above pid_max is no process.
    box.file("c/out/.manual.doc.part-999999999-1", "stale");
    box.file("c/out/.manual.doc.part-1-1", "init's");
    box.file("c/out/.tamo.part-999999999-1", "another file's");
    EXPECT_EQ(copy_one("MANUAL.DOC", "C:\\OUT"), installer::COPY_DONE);
    EXPECT_EQ(
        files_in("c/out"),
        (std::vector<std::string>{".manual.doc.part-1-1", ".tamo.part-999999999-1", "manual.doc"}));
}

TEST_F(CopyEngine, AFailureNamesTheHostPathAndTheReason) {
    box.file("c/plain.txt");
    EXPECT_EQ(copy_one("MANUAL.DOC", "C:\\PLAIN.TXT\\SUB", false, true),
              installer::COPY_CANNOT_CREATE);
    ASSERT_TRUE(installer::last_copy_failure());
    EXPECT_EQ(installer::last_copy_failure()->path, "C:\\PLAIN.TXT\\SUB");  // no host path
    EXPECT_EQ(installer::last_copy_failure()->reason, "Path Not Found");
    chmod(box.path("c").c_str(), 0555);
    bool root = geteuid() == 0;  // root writes anyway
    int result = copy_one("MANUAL.DOC", "C:\\COPY.DOC", false, true);
    chmod(box.path("c").c_str(), 0755);
    if (!root) {
        EXPECT_EQ(result, installer::COPY_CANNOT_CREATE);
        EXPECT_EQ(installer::last_copy_failure()->path, box.path("c/copy.doc").string());
        EXPECT_EQ(installer::last_copy_failure()->reason, "Permission denied");
    }
}

// A pipe, a device or a folder in place of a listed file is not the file: nothing
// waits for a writer that never comes.
TEST_F(CopyEngine, APipeInPlaceOfAListedFileIsNotFound) {
    fs::remove(box.path("c/dist/Periodic.Dbs"));
    ASSERT_EQ(mkfifo(box.path("c/dist/Periodic.Dbs").c_str(), 0644), 0);
    const std::string pipe = box.path("c/dist/Periodic.Dbs").string();
    EXPECT_EQ(copy_list("C:\\QUILLET"), installer::COPY_SOURCE_MISSING);
    ASSERT_TRUE(installer::last_copy_failure());
    EXPECT_EQ(installer::last_copy_failure()->path, pipe);
    EXPECT_EQ(installer::last_copy_failure()->reason, "a pipe, not a file");
    EXPECT_EQ(copy_one("PERIODIC.DBS", "C:\\OUT", false, true), installer::COPY_SOURCE_MISSING);
    EXPECT_EQ(installer::last_copy_failure()->reason, "a pipe, not a file");
    EXPECT_EQ(files_in("c/quillet"), (std::vector<std::string>{"manual.doc", "tamo"}));
}

// The disk fills up in the middle of a copy (here: the file size limit is reached
// after the first block): the target is named, with the system's reason, and the
// hidden file it was written under is gone.
TEST_F(CopyEngine, AFailedWriteNamesTheTargetAndTheReason) {
    box.folder("c/out");
    rlimit saved{};
    getrlimit(RLIMIT_FSIZE, &saved);
    auto previous = std::signal(SIGXFSZ, SIG_IGN);
    rlimit limited = saved;
    limited.rlim_cur = installer::COPY_BLOCK + 100;
    setrlimit(RLIMIT_FSIZE, &limited);
    int result = copy_one("QUILLET.EXE", "C:\\OUT");
    setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, previous);
    EXPECT_EQ(result, installer::COPY_NO_SPACE);
    ASSERT_TRUE(installer::last_copy_failure());
    EXPECT_EQ(installer::last_copy_failure()->path, box.path("c/out/quillet").string());
    EXPECT_EQ(installer::last_copy_failure()->reason, std::strerror(EFBIG));
    EXPECT_TRUE(files_in("c/out").empty());
}

TEST_F(CopyEngine, MissingDiskGoesToTheHandler) {
    EXPECT_EQ(copy_list("B:\\QUILLET"), installer::COPY_CANNOT_CREATE);
    ASSERT_FALSE(critical_calls.empty());
    EXPECT_EQ(critical_calls[0].first & 0xFF, 1);  // drive B:
    EXPECT_EQ(critical_calls[0].second & 0xFF, pc::CRITICAL_NOT_READY);
}

TEST_F(CopyEngine, WriteProtectedDestinationCreatesNothing) {
    box.folder("c/locked");
    chmod(box.path("c/locked").c_str(), 0555);
    box.map({{'L', "c/locked", std::nullopt}, {'C', "c", std::nullopt}});
    EXPECT_EQ(copy_list("L:\\"), installer::COPY_CANNOT_CREATE);
    ASSERT_FALSE(critical_calls.empty());
    EXPECT_EQ(critical_calls[0].second & 0xFF, pc::CRITICAL_WRITE_PROTECT);
    EXPECT_TRUE(files_in("c/locked").empty());
}

TEST_F(CopyEngine, MissingListedFileStopsAfterTheOnesBefore) {
    fs::remove(box.path("c/dist/Periodic.Dbs"));
    EXPECT_EQ(copy_list("C:\\QUILLET"), installer::COPY_SOURCE_MISSING);
    EXPECT_EQ(files_in("c/quillet"), (std::vector<std::string>{"manual.doc", "tamo"}));
}

TEST_F(CopyEngine, UnreadableOrVanishedSourceLeavesNothing) {
    box.folder("c/dist/folder.dat");
    box.folder("c/out");
    EXPECT_EQ(copy_one("FOLDER.DAT", "C:\\OUT"), installer::COPY_SOURCE_MISSING);
    EXPECT_EQ(copy_one("GONE.DAT", "C:\\OUT"), installer::COPY_SOURCE_MISSING);
    EXPECT_TRUE(files_in("c/out").empty());
}

TEST_F(CopyEngine, UncreatableDestination) {
    box.file("c/plain.txt");
    EXPECT_EQ(copy_list("C:\\PLAIN.TXT\\SUB"), installer::COPY_CANNOT_CREATE);
    EXPECT_EQ(copy_list("C:\\NO\\SUCH\\PLACE"), installer::COPY_CANNOT_CREATE);
    EXPECT_FALSE(fs::exists(box.path("c/no")));
}

TEST_F(CopyEngine, ExistingDestinationFileIsReported) {
    box.folder("c/out");
    box.file("c/out/manual.doc", "old");
    EXPECT_EQ(copy_one("MANUAL.DOC", "C:\\OUT"), installer::COPY_EXISTS);
    EXPECT_EQ(copy_one("MANUAL.DOC", "C:\\NEW"), installer::COPY_KIND_UNSETTLED);
    EXPECT_EQ(box.read("c/out/manual.doc"), "old");
    EXPECT_EQ(copy_one("MANUAL.DOC", "C:\\OUT", true), installer::COPY_DONE);
    EXPECT_EQ(box.read("c/out/manual.doc"), "manual text");
}

TEST_F(CopyEngine, ReadOnlyOldCopyIsReplaced) {
    box.file("c/out/periodic.dbs", "old", 0444);
    EXPECT_EQ(copy_one("PERIODIC.DBS", "C:\\OUT", true), installer::COPY_DONE);
    EXPECT_EQ(box.read("c/out/periodic.dbs"), std::string(302 * 3, 'p'));
}

}  // namespace
