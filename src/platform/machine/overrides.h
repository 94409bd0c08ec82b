// QUILLET_MACHINE: what the start-up probes are told to find.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/machine/machine.h"

namespace pc {

// Parses "cpu=286,fpu=0,mouse=none,..."; an empty text overrides nothing. Nothing,
// with a one-line reason in error, for an unknown key or a value out of range.
std::optional<MachineOverrides> parse_machine_overrides(std::string_view text, std::string& error);

}  // namespace pc
