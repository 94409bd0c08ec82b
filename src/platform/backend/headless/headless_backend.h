// The test backend: input from QUILLET_SCRIPT, output as snapshots on request.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/machine/backend.h"

namespace pc {

std::unique_ptr<Backend> make_headless_backend(const std::string& program_name);

// QUILLET_SCRIPT_FD's value: the open descriptor it names in decimal digits; nothing,
// with a one-line reason in error, for anything else.
std::optional<int> parse_script_fd(std::string_view text, std::string& error);

}  // namespace pc
