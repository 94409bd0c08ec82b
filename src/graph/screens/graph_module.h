// The GRAPHS key: the selector keypad in the GRAPHS context, from which the
// equation families run.
#pragma once

namespace graph {

// Returns with the calculator under the keypad restored.
void graph_module();

}  // namespace graph
