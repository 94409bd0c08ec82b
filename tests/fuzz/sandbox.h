// A folder of this process's own for temporary files, holding the host
// folders behind the fuzzed DOS drives; removed when the process ends.
#pragma once

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

namespace fuzz {

inline const std::filesystem::path& sandbox() {
    static const std::filesystem::path root = [] {
        // In memory where there is a tmpfs: the copies are synced to their disk.
        const std::filesystem::path shm = "/dev/shm";
        const std::filesystem::path base =
            access(shm.c_str(), W_OK) == 0 ? shm : std::filesystem::temp_directory_path();
        std::filesystem::path path = base / ("quillet_fuzz_" + std::to_string(getpid()));
        std::filesystem::remove_all(path);
        std::filesystem::create_directories(path);
        std::atexit([] { std::filesystem::remove_all(sandbox()); });
        return path;
    }();
    return root;
}

inline void write_file(const std::filesystem::path& path, const std::string& bytes) {
    std::filesystem::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << bytes;
}

// True when path is folder or lies below it, by its components.
inline bool lies_within(const std::filesystem::path& path, const std::filesystem::path& folder) {
    auto p = path.begin();
    for (auto f = folder.begin(); f != folder.end(); ++f, ++p)
        if (p == path.end() || *p != *f) return false;
    return true;
}

}  // namespace fuzz
