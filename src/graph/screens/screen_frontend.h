// The graph module's frontend on the toolkit's 16-colour screen.
#pragma once

#include "graph/frontend.h"
#include "graph/screens/graph_module.h"

namespace graph {

// The calculator is put back under the keypad after a graph.
Frontend screen_frontend(const CalculatorScreen& calculator);

}  // namespace graph
