// Where the calculator finds its viewer and its data files.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace services {

// The host path of a file in the program directory (found in any letter case).
std::string program_file(std::string_view name);
// The viewer program: in the program directory first, then along the search path.
std::optional<std::string> find_viewer();
// The manual's full path in the program directory.
std::string manual_path();

}  // namespace services
