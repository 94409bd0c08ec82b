// The calculator keys that open the modules above it: GRAPHS and PHYSICS.
#pragma once

namespace shell {

void install_module_keys();

}  // namespace shell
