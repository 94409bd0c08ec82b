// The window backend.
#pragma once

#include <memory>
#include <string>

#include "platform/backend/backend.h"

namespace pc {

// A window titled "Quillet"; null when no display can be opened.
std::unique_ptr<Backend> make_sdl_backend(const std::string& program_name);

}  // namespace pc
