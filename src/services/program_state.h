// What start-up decides and the rest of the calculator reads.
#pragma once

#include <string>

namespace services {

// "/B" or empty: the viewer's fifth argument.
extern std::string manual_display_switch;
// 0, or 640, 800, 1024, 1280 from "/S:0" ... "/S:3": the graph module's extended screen.
extern int extended_graph_width;
// D:\DIR of the program's start name: where the data files are.
extern std::string program_directory;

}  // namespace services
