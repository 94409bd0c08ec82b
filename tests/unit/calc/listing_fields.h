// The columns of the constants listing, shared by the engine's and the screen's tests.
#pragma once

#include <cstddef>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

namespace calc_test {

// The product's own Constant.Dbs in the source tree.
inline const std::filesystem::path PRODUCT_CONSTANTS =
    std::filesystem::path(QUILLET_SOURCE_DIR) / "data/Constant.Dbs";

// A row's fields: the first `split` words, then the rest of the row (names and
// units may hold blanks), each with the offset it starts at.
inline std::vector<std::pair<std::size_t, std::string>> fields(const std::string& row, int split) {
    std::vector<std::pair<std::size_t, std::string>> out;
    std::size_t at = row.find_first_not_of(' ');
    for (int i = 0; i < split && at != std::string::npos; ++i) {
        const std::size_t end = row.find(' ', at);
        out.emplace_back(at, row.substr(at, end - at));
        at = end == std::string::npos ? end : row.find_first_not_of(' ', end);
    }
    if (at != std::string::npos) out.emplace_back(at, row.substr(at));
    return out;
}

}  // namespace calc_test
