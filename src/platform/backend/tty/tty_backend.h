// The terminal backend: the 80 x 25 text screen shown in the user's terminal.
#pragma once

#include <memory>
#include <string>

#include "platform/backend/backend.h"

namespace pc {

// Null when standard input or output is not a terminal.
std::unique_ptr<Backend> make_tty_backend(const std::string& program_name);

}  // namespace pc
