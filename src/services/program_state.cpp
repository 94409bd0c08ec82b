#include "services/program_state.h"

namespace services {

std::string manual_display_switch = "/B";
int extended_graph_width = 0;
std::string program_directory;

}  // namespace services
