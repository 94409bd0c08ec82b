#include "platform/backend/sdl/sdl_backend.h"

namespace pc {

std::unique_ptr<Backend> make_sdl_backend(const std::string&) { return nullptr; }

}  // namespace pc
