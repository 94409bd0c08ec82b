// The test backend: input from QUILLET_SCRIPT, output as snapshots on request.
#pragma once

#include <memory>
#include <string>

#include "platform/machine/backend.h"

namespace pc {

std::unique_ptr<Backend> make_headless_backend(const std::string& program_name);

}  // namespace pc
