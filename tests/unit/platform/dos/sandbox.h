// A throw-away folder tree with drives mapped onto it, and the process's current
// directory inside it, for tests of the DOS layer and of what runs on it.
#pragma once

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/dos/dos.h"

namespace testing_sandbox {

namespace fs = std::filesystem;

// Owns a new folder under the host's temporary directory for as long as it lives. The current
// directory, the drive table and the critical error handler belong to the whole process, so use
// one sandbox at a time; the destructor goes back to the earlier directory, maps C: to "/" and
// removes the handler.
class Sandbox {
  public:
    Sandbox() {
        std::string pattern = (fs::temp_directory_path() / "quillet-dos-XXXXXX").string();
        // mkdtemp writes the final name over the X's, so it needs the string's own writable
        // buffer.
        root_ = mkdtemp(pattern.data());
        previous_cwd_ = fs::current_path();
    }
    ~Sandbox() {
        // Leave the tree before it is deleted, or the process would be left in a folder that no
        // longer exists.
        fs::current_path(previous_cwd_);
        pc::set_drive_table({pc::Drive{'C', "/", std::nullopt}});
        pc::set_critical_error_handler(nullptr);
        std::error_code ignored;
        // A test may have made a folder read-only, and its entries could not be deleted then.
        for (auto& entry : fs::recursive_directory_iterator(root_, ignored))
            chmod(entry.path().c_str(), 0755);
        fs::remove_all(root_, ignored);
    }
    Sandbox(const Sandbox&) = delete;
    Sandbox& operator=(const Sandbox&) = delete;

    fs::path path(const std::string& relative) const { return root_ / relative; }
    fs::path folder(const std::string& relative) const {
        fs::create_directories(path(relative));
        return path(relative);
    }
    fs::path file(const std::string& relative, const std::string& content = "x",
                  mode_t mode = 0644) const {
        fs::create_directories(path(relative).parent_path());
        // The temporary stream closes at the end of the statement, so the content is written
        // before chmod may forbid it.
        std::ofstream(path(relative), std::ios::binary) << content;
        chmod(path(relative).c_str(), mode);
        return path(relative);
    }
    std::string read(const std::string& relative) const {
        std::ifstream in(path(relative), std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
    // Drives as "C=folder" pairs below the root; capacities optional.
    void map(std::vector<pc::Drive> drives) const {
        // Folders are given relative to the root and are not created, so a drive may point at
        // nothing.
        for (pc::Drive& drive : drives) drive.folder = path(drive.folder).string();
        pc::set_drive_table(std::move(drives));
    }
    // Creates the folder first if it is missing.
    void enter(const std::string& relative) const { fs::current_path(folder(relative)); }

  private:
    fs::path root_;
    fs::path previous_cwd_;
};

}  // namespace testing_sandbox
