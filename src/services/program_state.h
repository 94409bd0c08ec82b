// What start-up decides and the rest of the calculator reads.
#pragma once

#include <string>

namespace services {

// "/B" or empty: the viewer's fifth argument.
extern std::string manual_display_switch;
// D:\DIR of the program's start name: where the data files are.
extern std::string program_directory;

}  // namespace services
