// The installer's destination as a user may type it, copied to from a sandbox (an
// odd first byte answers Overwrite to every question, an even one Skip):
// the parts of a typed path put back together give the path, its absolute form
// names a drive, and the copy writes nowhere but inside a mapped drive's folder,
// leaves the source files as they were and no unfinished copy behind.
#include <unistd.h>

#include <array>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

#include "fuzz_check.h"
#include "installer/copy_engine.h"
#include "installer/dos_names.h"
#include "platform/dos/drives.h"
#include "platform/dos/paths.h"
#include "sandbox.h"

namespace {

namespace fs = std::filesystem;

constexpr std::size_t DESTINATION_LIMIT = 45;
constexpr std::array<std::string_view, 5> FILES = {"tamo.exe", "manual.doc", "periodic.dbs",
                                                   "constant.dbs", "quillet.exe"};

// A copy screen that answers the overwrite question always alike and gives up at
// a next-disk prompt.
class AnsweringScreen : public installer::CopyScreen {
  public:
    explicit AnsweringScreen(char overwrite_answer) : overwrite_answer_(overwrite_answer) {}
    void draw_window() override {}
    void show_action(std::string_view) override {}
    void show_source(std::string_view) override {}
    void show_destination(std::string_view) override {}
    void show_free_space(uint64_t) override {}
    void show_start() override {}
    void show_progress(uint64_t, uint64_t) override {}
    void show_complete(bool) override {}
    char ask_overwrite() override { return overwrite_answer_; }
    bool ask_next_disk() override { return false; }
    void show_cursor(bool) override {}

  private:
    char overwrite_answer_;
};

fs::path source_folder() {
    return fuzz::sandbox() / "c/src";
}

// Drive C: holds the source folder and an empty folder, D: is empty, E: is a
// small disk, and "outside" is on no drive. Each run starts from the same state.
void prepare_sandbox() {
    const fs::path root = fuzz::sandbox();
    static const bool mapped = [&] {
        pc::set_drive_table({{'C', (root / "c").string(), std::nullopt},
                             {'D', (root / "d").string(), std::nullopt},
                             {'E', (root / "e").string(), 20}});
        return true;
    }();
    (void)mapped;
    for (const char* name : {"c", "d", "e", "outside"}) {
        fs::remove_all(root / name);
        fs::create_directories(root / name);
    }
    for (std::string_view name : FILES) fuzz::write_file(source_folder() / name, std::string(name));
    fs::create_directories(root / "c/Old");
    if (chdir(source_folder().c_str()) != 0) fuzz::fail("cannot enter the sandbox");
}

// What ask_destination keeps of the keys typed.
std::string typed_destination(std::string_view keys) {
    std::string typed;
    for (char c : keys)
        if (uint8_t(c) >= 0x20 && typed.size() < DESTINATION_LIMIT) typed += c;
    return typed;
}

void check_parts(const std::string& destination) {
    const installer::PathParts parts = installer::split_path(destination);
    fuzz::check(parts.drive + parts.directory + parts.name + parts.extension == destination,
                "the parts of a path lose text");
    const std::string absolute = installer::absolute_path(destination);
    fuzz::check(absolute.size() >= 2 && absolute[1] == ':', "absolute path without a drive");
    fuzz::check(absolute.find('/') == std::string::npos, "absolute path keeps a slash");
}

// The name the copy engine gives a copy while it writes it.
std::string temporary_mark() {
    return ".part-" + std::to_string(getpid()) + "-";
}

// Overwriting, the user may have chosen to replace a source file with another.
void check_sandbox_after_copy(const std::string& destination, bool overwriting) {
    const fs::path root = fuzz::sandbox();
    for (const auto& entry : fs::directory_iterator(root)) {
        const std::string name = entry.path().filename().string();
        fuzz::check(name == "c" || name == "d" || name == "e" || name == "outside",
                    "the copy wrote beside the drives");
    }
    fuzz::check(fs::is_empty(root / "outside"), "the copy wrote outside every drive");
    for (std::string_view name : FILES)
        fuzz::check(overwriting || fs::file_size(source_folder() / name) == name.size(),
                    "a source file changed");
    // New names are lower case: a typed name may read like a copy being written.
    if (pc::dos_lower(destination).find(temporary_mark()) != std::string::npos) return;
    for (const auto& entry : fs::recursive_directory_iterator(root))
        fuzz::check(entry.path().filename().string().find(temporary_mark()) == std::string::npos,
                    "an unfinished copy stayed");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    prepare_sandbox();
    const std::string destination =
        typed_destination(std::string_view(reinterpret_cast<const char*>(data), size));
    check_parts(destination);
    const bool overwriting = size > 0 && data[0] % 2 == 1;
    AnsweringScreen screen(overwriting ? 'O' : 'S');
    installer::replace_all = false;
    installer::copy_file_list(screen, FILES, destination);
    check_sandbox_after_copy(destination, overwriting);
    return 0;
}
