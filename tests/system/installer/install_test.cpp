// The built install program, run headless from a copy of the product folder, into
// sandbox drives mapped through QUILLET_DRIVES.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <future>
#include <string>
#include <thread>

#include "harness.h"

namespace {

namespace fs = std::filesystem;

const char* const PRODUCT[] = {"quillet", "Tamo", "Manual.Doc", "Constant.Dbs", "Periodic.Dbs"};
constexpr int LAST_ROW = 24;

std::string read_file(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

class Install : public testing::Test {
  protected:
    void SetUp() override {
        std::string pattern = (fs::temp_directory_path() / "quillet-drives-XXXXXX").string();
        drives_ = mkdtemp(pattern.data());
        fs::create_directories(drives_ / "floppy");
        fs::create_directories(drives_ / "apps");
        fs::create_directories(drives_ / "locked");
        fs::create_directories(drives_ / "stick");
        chmod((drives_ / "locked").c_str(), 0555);
    }
    void TearDown() override {
        chmod((drives_ / "locked").c_str(), 0755);
        fs::remove_all(drives_);
    }
    fs::path drive(const std::string& name) const { return drives_ / name; }

    // C: is the host root; A: a floppy of floppy_bytes; B: a stick (see
    // install_with_b_pulled_out); W: is write-protected.
    harness::RunResult install(const std::string& script, const std::string& machine = "") {
        harness::Options options;
        options.env = {{"QUILLET_DRIVES",
                        "C=/,A=" + drive("floppy").string() + ":" + std::to_string(floppy_bytes) +
                            ",B=" + drive("stick").string() + ",W=" + drive("locked").string()}};
        if (!machine.empty()) options.env.push_back({"QUILLET_MACHINE", machine});
        options.env.insert(options.env.end(), env.begin(), env.end());
        options.prepare = [this](const fs::path& dir) {
            if (on_run_folder) on_run_folder(dir);
            for (const char* name : PRODUCT) {
                if (name == missing_product_file) continue;
                fs::copy_file(fs::path(QUILLET_DIST_DIR) / name, dir / name);
            }
            if (!extra_file.empty()) std::ofstream(dir / extra_file) << "extra";
        };
        return harness::run_program("install", script, options);
    }
    // B:'s folder is there when QUILLET_DRIVES is read, and gone from the first key on:
    // a drive with no disk in it. The script comes through a pipe, so that the stick
    // is pulled out only once the program has taken its first step.
    harness::RunResult install_with_b_pulled_out(const std::string& script) {
        fs::path pipe = drives_ / "script";
        mkfifo(pipe.c_str(), 0600);
        env.push_back({"QUILLET_SCRIPT", pipe.string()});
        std::promise<fs::path> run_folder;
        on_run_folder = [&](const fs::path& dir) { run_folder.set_value(dir); };
        // Read and write: the open does not wait for the program, and the pipe keeps
        // what is written before the program opens it.
        int fd = open(pipe.c_str(), O_RDWR | O_CLOEXEC);
        std::thread feeder([&, fd] {
            fs::path started = run_folder.get_future().get() / "started.txt";
            write_all(fd, "snap started\n");
            for (int polls = 0; polls < 3000 && !fs::exists(started); ++polls) usleep(10000);
            fs::remove(drive("stick"));
            write_all(fd, script);
            close(fd);
        });
        harness::RunResult run = install("");
        feeder.join();
        return run;
    }
    static void write_all(int fd, std::string_view text) {
        while (!text.empty()) {
            ssize_t written = write(fd, text.data(), text.size());
            if (written <= 0) return;
            text.remove_prefix(std::size_t(written));
        }
    }
    static std::string row(const harness::RunResult& run, const std::string& snap, int index) {
        std::vector<std::string> lines = run.screen_text(snap);
        return index < int(lines.size()) ? lines[index] : "";
    }
    // The 46 cells after the prompt's "==>".
    static std::string typed(const harness::RunResult& run, const std::string& snap) {
        std::string line = row(run, snap, 15);
        std::size_t mark = line.find("==>");
        return mark == std::string::npos ? "" : line.substr(mark + 3, 46);
    }
    static bool shows(const harness::RunResult& run, const std::string& snap,
                      const std::string& text) {
        for (const std::string& line : run.screen_text(snap))
            if (line.find(text) != std::string::npos) return true;
        return false;
    }
    std::vector<std::string> names_in(const fs::path& folder) const {
        std::vector<std::string> names;
        if (!fs::exists(folder)) return names;
        for (auto& entry : fs::directory_iterator(folder))
            names.push_back(entry.path().filename().string());
        std::sort(names.begin(), names.end());
        return names;
    }

    fs::path drives_;
    // Room for two copies of the product however large the sanitized programs grow.
    uint64_t floppy_bytes = uint64_t(1) << 30;
    std::string missing_product_file;
    std::vector<std::pair<std::string, std::string>> env;
    std::string extra_file;
    std::function<void(const fs::path&)> on_run_folder;
};

const std::vector<std::string> INSTALLED = {"constant.dbs", "manual.doc", "periodic.dbs", "quillet",
                                            "tamo"};

TEST_F(Install, CopiesTheProductIntoANewFolder) {
    std::string target = (drive("apps") / "QUILLET").string();
    harness::RunResult run = install("snap prompt\ntext " + target + "\nkey Enter\n");
    EXPECT_EQ(run.exit_code, 0) << run.err;
    EXPECT_TRUE(shows(run, "prompt", "Enter the DRIVE and DIRECTORY where you want to"));
    EXPECT_EQ(names_in(drive("apps/quillet")), INSTALLED);
    EXPECT_TRUE(read_file(drive("apps/quillet/tamo")) ==
                read_file(fs::path(QUILLET_DIST_DIR) / "Tamo"));
    EXPECT_TRUE(read_file(drive("apps/quillet/quillet")) ==
                read_file(fs::path(QUILLET_DIST_DIR) / "quillet"));
    EXPECT_EQ(access(drive("apps/quillet/quillet").c_str(), X_OK), 0);
    EXPECT_TRUE(shows(run, "install-exit", "Successfully installed Quillet Ver 1.00."));
    EXPECT_TRUE(shows(run, "install-exit", "Type \"Quillet\" <ENTER> to start program !"));
    EXPECT_EQ(row(run, "install-exit", LAST_ROW)
                  .rfind("Change to the folder " + drive("apps/quillet").string(), 0),
              0u);
    EXPECT_TRUE(shows(run, "install-exit", "Done"));
    EXPECT_TRUE(shows(run, "install-exit", "\u2593\u2593\u2593\u2593\u2593\u2593\u2593\u2593"));
}

TEST_F(Install, TheInstalledCopyRunsAsTheOriginalDoes) {
    std::string target = (drive("apps") / "quillet").string();
    ASSERT_EQ(install("text " + target + "\nkey Enter\n").exit_code, 0);
    harness::Options options;
    options.args = {"/C"};
    harness::RunResult original = harness::run_program("quillet", "", options);
    harness::RunResult copy =
        harness::run_program((drive("apps/quillet") / "quillet").string(), "", options);
    EXPECT_EQ(copy.exit_code, original.exit_code);
    EXPECT_EQ(copy.out, original.out);
}

TEST_F(Install, DosPathsOnAMappedDrive) {
    harness::RunResult run = install("text a:\\Quillet\nkey Enter\n");
    EXPECT_EQ(run.exit_code, 0);
    EXPECT_EQ(names_in(drive("floppy/quillet")), INSTALLED);
    EXPECT_TRUE(shows(run, "install-exit", "A:\\QUILLET\\CONSTANT.DBS"));
}

TEST_F(Install, CtrlBreakDoesNothingAtAll) {
    harness::RunResult run =
        install("key Ctrl+Break\ntext A:\\Q\nkey Ctrl+Break\nkey Enter\nkey Ctrl+Break\n");
    EXPECT_TRUE(shows(run, "install-exit", "Successfully installed Quillet Ver 1.00."));
    EXPECT_EQ(names_in(drive("floppy/q")), INSTALLED);
}

TEST_F(Install, TheDestinationIsOnlyAPath) {
    harness::RunResult run = install("text A:\\$HOME `id` ~ $(id)\nkey Enter\n");
    EXPECT_TRUE(shows(run, "install-exit", "Successfully installed Quillet Ver 1.00."));
    EXPECT_EQ(names_in(drive("floppy")), std::vector<std::string>{"$home `id` ~ $(id)"});
}

TEST_F(Install, NamesThatDosRefusesAreRefused) {
    for (const char* name : {"A:\\Q*", "A:\\Q?", "A:\\Q:R", "A:\\Q ", "A:\\Q|R"}) {
        SCOPED_TRACE(name);
        harness::RunResult run = install("text " + std::string(name) + "\nkey Enter\n");
        EXPECT_EQ(run.exit_code, 1);
        EXPECT_TRUE(shows(run, "install-exit", "Error :Unable To Create Destination File"));
        EXPECT_TRUE(names_in(drive("floppy")).empty());
    }
}

// Typed in a terminal, "É" arrives as its code page 437 byte; the folder is named in
// UTF-8 and the next install finds it again.
TEST_F(Install, ANonAsciiFolderIsNamedInUtf8) {
    harness::RunResult run = install("text A:\\CAF\u00c9\nkey Enter\n");
    EXPECT_EQ(run.exit_code, 0) << run.err;
    EXPECT_EQ(names_in(drive("floppy/caf\u00c9")), INSTALLED);
    EXPECT_EQ(row(run, "install-exit", LAST_ROW)
                  .rfind("Change to the folder " + drive("floppy/caf\u00c9").string(), 0),
              0u);
    harness::RunResult again = install("text A:\\caf\u00c9\nkey Enter\nkey A\n");
    EXPECT_EQ(again.exit_code, 0);
    EXPECT_EQ(names_in(drive("floppy")), std::vector<std::string>{"caf\u00c9"});
}

// The closing line names the folder the files went to, however the destination was
// written; "~" at its start is the home folder.
TEST_F(Install, TheClosingLineNamesTheFolderOfTheFiles) {
    env = {{"HOME", drive("apps").string()}};
    struct Case {
        const char* typed;
        std::string folder;  // empty: below the run's own folder
    };
    const Case cases[] = {{"NEWDIR", "newdir"}, {"C:QREL", "qrel"}, {"~/Home", ""}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        harness::RunResult run = install("text " + std::string(c.typed) + "\nkey Enter\n");
        fs::path folder = c.folder.empty() ? drive("apps/home") : run.dir() / c.folder;
        EXPECT_EQ(run.exit_code, 0) << run.err;
        EXPECT_EQ(names_in(folder), INSTALLED);
        EXPECT_EQ(
            row(run, "install-exit", LAST_ROW).rfind("Change to the folder " + folder.string(), 0),
            0u);
    }
}

TEST_F(Install, EscAtThePromptInstallsNothing) {
    harness::RunResult run = install("text A:\\QUILLET\nkey Esc\n");
    EXPECT_EQ(run.exit_code, 1);
    EXPECT_EQ(row(run, "install-exit", LAST_ROW - 1).rfind("Quillet v1.00 was NOT installed.", 0),
              0u);
    EXPECT_TRUE(names_in(drive("floppy")).empty());
}

TEST(InstallDrives, AMalformedDriveTableStopsTheProgramAtOnce) {
    harness::Options options;
    options.env = {{"QUILLET_DRIVES", "C=relative"}};
    harness::RunResult run = harness::run_program("install", "", options);
    EXPECT_EQ(run.exit_code, 125);
    EXPECT_EQ(run.err, "QUILLET_DRIVES: the folder of drive C must be an absolute path\n");
}

TEST(InstallDrives, ControlCharactersOfABadValueAreShownAsCodes) {
    harness::Options options;
    options.env = {{"QUILLET_DRIVES", "C=/tmp:12\n\x1b[2J"}};
    harness::RunResult run = harness::run_program("install", "", options);
    EXPECT_EQ(run.exit_code, 125);
    EXPECT_EQ(run.err, "QUILLET_DRIVES: bad capacity \"12\\x0A\\x1B[2J\" for drive C\n");
}

TEST_F(Install, TheInputTakesFortyFiveCharacters) {
    std::string fifty(50, 'x');
    harness::RunResult run = install("text " + fifty +
                                     "\nsnap full\nkey Backspace\nkey Left\n"
                                     "snap shorter\nkey Up\nkey F1\nkey Esc\n");
    EXPECT_EQ(typed(run, "full"), std::string(45, 'x') + " ");
    EXPECT_EQ(typed(run, "shorter"), std::string(43, 'x') + "   ");
}

TEST_F(Install, AnOldProcessorIsNamedAndMayGoOn) {
    harness::RunResult declined = install("snap warning\nkey N\n", "cpu=88");
    EXPECT_EQ(declined.exit_code, 1);
    EXPECT_TRUE(
        shows(declined, "warning", "Warning !! This computer is equipped with an 8088 processor."));
    EXPECT_TRUE(
        shows(declined, "warning", "or better processor. Do you want to continue ? [Y/N] :"));
    EXPECT_FALSE(shows(declined, "install-exit", "installed"));
    harness::RunResult accepted = install("key y\nsnap prompt\nkey Esc\n", "cpu=86");
    EXPECT_TRUE(shows(accepted, "prompt", "==>"));
    harness::RunResult modern = install("snap first\nkey Esc\n", "cpu=286");
    EXPECT_TRUE(shows(modern, "first", "==>"));
}

TEST_F(Install, AMissingProductFileStopsWithTheReport) {
    missing_product_file = "Periodic.Dbs";
    harness::RunResult run = install("text A:\\Q\nkey Enter\n");
    EXPECT_EQ(run.exit_code, 1);
    EXPECT_EQ(names_in(drive("floppy/q")), (std::vector<std::string>{"manual.doc", "tamo"}));
    EXPECT_TRUE(shows(run, "install-exit", "Installation Of Quillet Ver 1.00."));
    EXPECT_TRUE(shows(run, "install-exit", "Error :Program File Not Found. Get Original Copy"));
    EXPECT_EQ(row(run, "install-exit", LAST_ROW - 2)
                  .rfind((run.dir() / "periodic.dbs").string() + ": No such file or directory", 0),
              0u);
    EXPECT_EQ(row(run, "install-exit", LAST_ROW - 1),
              "Quillet v1.00 was NOT COMPLETELY installed." + std::string(37, ' '));
}

TEST_F(Install, AStickMappedAloneKeepsTheHostsFoldersOnC) {
    env = {{"QUILLET_DRIVES", "A=" + drive("floppy").string()}};
    std::string target = (drive("apps") / "QUILLET").string();
    harness::RunResult run = install("text " + target + "\nkey Enter\n");
    EXPECT_EQ(run.exit_code, 0) << run.err;
    EXPECT_EQ(names_in(drive("apps/quillet")), INSTALLED);
}

TEST_F(Install, ADriveFolderThatIsNotThereIsAMalformedValue) {
    env = {{"QUILLET_DRIVES", "A=" + drive("nowhere").string()}};
    harness::RunResult run = install("text A:\\\nkey Enter\n");
    EXPECT_EQ(run.exit_code, 125);
    EXPECT_EQ(run.err, "QUILLET_DRIVES: the folder of drive A, " + drive("nowhere").string() +
                           ", is not a folder\n");
    EXPECT_FALSE(fs::exists(drive("nowhere")));
}

TEST_F(Install, ALinkDoesNotLeadOutOfTheDrive) {
    fs::create_directories(drive("elsewhere/deeper"));
    fs::create_directory_symlink(drive("elsewhere"), drive("floppy/link"));
    for (const char* target : {"A:\\LINK", "A:\\LINK\\DEEPER", "A:\\LINK\\NEW"}) {
        harness::RunResult run = install("text " + std::string(target) + "\nkey Enter\n");
        EXPECT_EQ(run.exit_code, 1) << target;
        EXPECT_TRUE(shows(run, "install-exit", "Error :Unable To Create Destination File"));
        EXPECT_TRUE(shows(run, "install-exit", "Path Not Found")) << target;
        EXPECT_EQ(names_in(drive("elsewhere")), std::vector<std::string>{"deeper"}) << target;
        EXPECT_TRUE(names_in(drive("elsewhere/deeper")).empty()) << target;
    }
    // Through C:, whose folder holds the link's target, the same folder may be written.
    harness::RunResult run = install("text " + drive("floppy/link").string() + "\nkey Enter\n");
    EXPECT_EQ(run.exit_code, 0) << run.err;
}

// The programs are installed as quillet and tamo: a stale file of that name is the
// file to replace (asked first, as any file there), a folder of that name cannot be.
TEST_F(Install, AStaleFileOfTheProgramsNameIsReplaced) {
    fs::create_directories(drive("apps/q"));
    std::ofstream(drive("apps/q/quillet")) << "stale, not a program";
    harness::RunResult run =
        install("text " + drive("apps/q").string() + "\nkey Enter\nsnap question\nkey o\n");
    EXPECT_EQ(run.exit_code, 0) << run.err;
    EXPECT_TRUE(
        shows(run, "question", "File Already Exists; (O)verwrite, (S)kip or Replace (A)ll ?"));
    EXPECT_EQ(names_in(drive("apps/q")), INSTALLED);
    EXPECT_TRUE(read_file(drive("apps/q/quillet")) ==
                read_file(fs::path(QUILLET_DIST_DIR) / "quillet"));
    EXPECT_EQ(access(drive("apps/q/quillet").c_str(), X_OK), 0);
}

TEST_F(Install, AFolderOfTheProgramsNameFailsTheInstall) {
    fs::create_directories(drive("apps/q/tamo"));
    harness::RunResult run = install("text " + drive("apps/q").string() + "\nkey Enter\n");
    EXPECT_EQ(run.exit_code, 1);
    EXPECT_TRUE(shows(run, "install-exit", "Error :Unable To Create Destination File"));
    EXPECT_TRUE(shows(run, "install-exit", drive("apps/q/tamo").string() + ": Is a directory"));
    EXPECT_EQ(names_in(drive("apps/q")), std::vector<std::string>{"tamo"});
    EXPECT_TRUE(names_in(drive("apps/q/tamo")).empty());
}

TEST_F(Install, ASmallDiskAsksForTheNextOne) {
    floppy_bytes = 1000;
    harness::RunResult run = install("text A:\\\nkey Enter\nsnap disk\nkey Esc\n");
    EXPECT_EQ(run.exit_code, 1);
    EXPECT_TRUE(shows(run, "disk", "Please insert next disk and press any key to continue. . ."));
    EXPECT_TRUE(shows(run, "disk", "Waiting"));
    EXPECT_TRUE(shows(run, "install-exit", "Error :Not Enough Free Space On Destination Drive"));
    EXPECT_TRUE(names_in(drive("floppy")).empty());
}

TEST_F(Install, NoDiskInTheDriveOffersHelpAndAbort) {
    harness::RunResult run = install_with_b_pulled_out(
        "text B:\\QUILLET\nkey Enter\nsnap prompt\nkey h\nsnap help\nkey Left\nsnap ignore\n"
        "key Esc\nsnap back\nkey x\nkey r\nsnap retried\nkey a\n");
    EXPECT_EQ(run.exit_code, 1);
    EXPECT_TRUE(shows(run, "retried", "Disk not in drive on drive B:"));  // asked again
    EXPECT_TRUE(shows(run, "prompt",
                      "Error: Disk not in drive on drive B: (A)bort (R)etry (I)gnore (H)elp:"));
    EXPECT_TRUE(shows(run, "help", "System Message Help"));
    EXPECT_TRUE(shows(run, "help", "Additional Info :Not Ready (Is Drive Door Closed ?)"));
    EXPECT_TRUE(shows(run, "help", "Error Location  :Disk Drive Or Other Random Access"));
    EXPECT_TRUE(shows(run, "help", "\u25ba Abort  \u25c4"));
    EXPECT_TRUE(shows(run, "ignore", "\u25ba Ignore \u25c4"));
    EXPECT_FALSE(shows(run, "back", "System Message Help"));
    EXPECT_TRUE(shows(run, "back", "Disk not in drive on drive B:"));
    EXPECT_FALSE(shows(run, "install-exit", "NOT COMPLETELY"));  // Abort prints no report
    EXPECT_EQ(run.trace_starting("exit "), std::vector<std::string>{"exit 1"});
}

TEST_F(Install, IgnoringAWriteProtectedDiskFailsTheCopy) {
    harness::RunResult run =
        install("text W:\\\nkey Enter\nsnap prompt\nkey h\nkey Right\nkey Right\nkey Enter\n");
    EXPECT_TRUE(shows(run, "prompt", "Error: Write protect on drive W:"));
    EXPECT_TRUE(shows(run, "install-exit", "Error :Unable To Create Destination File"));
    EXPECT_TRUE(names_in(drive("locked")).empty());
}

TEST_F(Install, ASecondInstallAsksBeforeReplacing) {
    ASSERT_EQ(install("text A:\\Q\nkey Enter\n").exit_code, 0);
    std::ofstream(drive("floppy/q/manual.doc")) << "notes";
    harness::RunResult run = install("text A:\\Q\nkey Enter\nsnap question\nkey x\nkey s\nkey A\n");
    EXPECT_TRUE(
        shows(run, "question", "File Already Exists; (O)verwrite, (S)kip or Replace (A)ll ?"));
    EXPECT_TRUE(shows(run, "install-exit", "Successfully installed"));
    EXPECT_TRUE(read_file(drive("floppy/q/manual.doc")) ==  // replaced by "A"
                read_file(fs::path(QUILLET_DIST_DIR) / "Manual.Doc"));
    EXPECT_EQ(names_in(drive("floppy/q")), INSTALLED);
}

std::string repeat(const std::string& piece, int count) {
    std::string text;
    for (int i = 0; i < count; ++i) text += piece;
    return text;
}

TEST_F(Install, TheProgressWindowLayout) {
    ASSERT_EQ(install("text A:\\Q\nkey Enter\n").exit_code, 0);
    harness::RunResult run = install("text A:\\Q\nkey Enter\nsnap question\nkey A\n");
    const std::string blank5(5, ' ');
    EXPECT_EQ(row(run, "question", 1),
              "Scientific Calculator Suite for the PC" + std::string(42, ' '));
    EXPECT_EQ(row(run, "question", 2), "╒" + repeat("═", 73) + "╕" + blank5);
    EXPECT_EQ(row(run, "question", 3), "│                 INSTALL -->  COPYING FILES . . ." +
                                           std::string(24, ' ') + "│" + blank5);
    EXPECT_EQ(row(run, "question", 5),
              "│  ACTION  │ PERCENTAGE COMPLETED │   %   │ BYTES COPIED   "
              "│ FREE SPACE   │" +
                  blank5);
    EXPECT_EQ(row(run, "question", 7).substr(0, 16), "│ Waiting  │");
    EXPECT_EQ(row(run, "question", 10),
              "│ SOURCE:║ TAMO.EXE" + std::string(55, ' ') + "│" + blank5);
    EXPECT_EQ(row(run, "question", 14),
              "│ File Already Exists; (O)verwrite, (S)kip or Replace (A)ll ?" +
                  std::string(13, ' ') + "│" + blank5);
    EXPECT_EQ(row(run, "question", 15), "╘" + repeat("═", 73) + "╛" + blank5);
    std::vector<std::string> attributes = run.screen_attributes("install-exit");
    ASSERT_EQ(attributes.size(), 25u);
    EXPECT_EQ(attributes[7].substr(2 * 13, 2 * 20), repeat("0F", 20));  // the filled bar
}

TEST_F(Install, TheHelpBoxLayout) {
    harness::RunResult run = install_with_b_pulled_out(
        "text B:\\Q\nkey Enter\nkey h\nsnap help\nkey Right\nsnap retry\nkey Esc\nkey a\n");
    EXPECT_NE(row(run, "help", 9).find("║Additional Info :Not Ready"), std::string::npos);
    EXPECT_NE(row(run, "help", 8).find("═   System Message Help   ═"), std::string::npos);
    std::vector<std::string> help = run.screen_attributes("help");
    ASSERT_EQ(help.size(), 25u);
    auto cell = [](const std::vector<std::string>& rows, int column, int line) {
        return rows[line].substr(2 * column, 2);
    };
    EXPECT_EQ(cell(help, 26, 8), "CF");
    EXPECT_EQ(cell(help, 2, 9), "30");
    EXPECT_EQ(cell(help, 9, 15), "2F");   // Abort selected
    EXPECT_EQ(cell(help, 19, 15), "38");  // its shadow
    EXPECT_EQ(cell(help, 10, 16), "38");
    EXPECT_EQ(cell(help, 29, 15), "1F");  // Retry normal
    EXPECT_EQ(cell(help, 39, 15), "30");
    std::vector<std::string> retry = run.screen_attributes("retry");
    EXPECT_EQ(cell(retry, 9, 15), "1F");
    EXPECT_EQ(cell(retry, 29, 15), "2F");
}

TEST_F(Install, CtrlCAtAQuestionEndsCleanly) {
    ASSERT_EQ(install("text A:\\Q\nkey Enter\n").exit_code, 0);
    harness::RunResult run = install("text A:\\Q\nkey Enter\nkey Ctrl+C\n");
    EXPECT_EQ(run.exit_code, 1);
    EXPECT_FALSE(shows(run, "install-exit", "NOT COMPLETELY"));
    EXPECT_EQ(names_in(drive("floppy/q")), INSTALLED);
}

TEST_F(Install, TheDistributionFolderItselfIsRefused) {
    harness::RunResult run = install("text .\nkey Enter\n");
    EXPECT_TRUE(shows(run, "install-exit", "Error :Cannot Copy File Onto Itself"));
    EXPECT_GT(fs::file_size(run.dir() / "quillet"), 0u);
}

}  // namespace
