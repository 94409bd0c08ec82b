#include "services/program_state.h"

namespace services {

std::string manual_display_switch = "/B";
std::string program_directory;

}  // namespace services
