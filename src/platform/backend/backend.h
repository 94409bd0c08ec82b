// The choice of backend: from QUILLET_VIDEO and the program's default.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/machine/backend.h"

namespace pc {

enum class Video { sdl, tty, headless };

// QUILLET_VIDEO's value: the backend it names, or nothing for an empty value (the
// program chooses). False, with a one-line reason in error, for any other text.
bool parse_video_setting(std::string_view text, std::optional<Video>& video, std::string& error);

// Chooses and builds the backend from QUILLET_VIDEO and the program's default.
// With neither a display nor a terminal, a run that only prints gets a backend that
// ends it at the first need of a screen; any other says so at once and ends with 1.
std::unique_ptr<Backend> make_backend(const std::string& program_name, bool prints_only = false);

}  // namespace pc
