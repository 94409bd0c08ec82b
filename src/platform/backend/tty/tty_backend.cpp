#include "platform/backend/tty/tty_backend.h"

namespace pc {

std::unique_ptr<Backend> make_tty_backend(const std::string&) { return nullptr; }

}  // namespace pc
