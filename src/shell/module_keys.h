// The calculator keys that open the modules above it: GRAPHS and PHYSICS. Each
// module gets what it needs of the calculator as one contract built here.
#pragma once

namespace shell {

void install_module_keys();
// 0, or 640, 800, 1024, 1280 from "/S:0" ... "/S:3": the width of the extended
// screen the GRAPHS key hands to the graph module.
void set_extended_graph_width(int width);

}  // namespace shell
