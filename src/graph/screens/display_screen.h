// The graph on the 16-colour screen or the extended one: the menu's "Display Graph"
// with its cursor readout, and the same picture saved to a file for "Print Graph".
#pragma once

#include "graph/interrupt.h"
#include "graph/screens/graph_module.h"
#include "graph/settings.h"
#include "graph/state.h"

namespace graph {

// Draws the graph, runs the readout until Esc or the right button, then redraws
// the calculator and the selector keypad; false when plotting was cancelled.
bool display_graph(const GraphState& state, const Settings& s, const World& w,
                   const CalculatorScreen& calculator);

// The picture alone: frame, grid, axes, the overlaid and the current function,
// their names and the resolution's (on the extended screen grid, axes and
// functions only); false when the break check cancelled it.
bool draw_graph_picture(const GraphState& state, const Settings& s, const World& w,
                        Interrupt& interrupt);

// Saves the graph as a numbered PNG in the pictures folder and names the file and
// the folder, or the folder it could not be written to, in a message box.
void save_graph_picture(const GraphState& state, const Settings& s, const World& w,
                        const CalculatorScreen& calculator);

}  // namespace graph
