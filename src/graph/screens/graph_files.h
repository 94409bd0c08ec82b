// What Print Graph writes beside graph-NNN.png under the same number: the picture
// in vectors (graph-NNN.svg: the frame, grid, axes and texts as drawn, every curve
// as polylines in its colour) and the curves' samples (graph-NNN.csv).
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "graph/state.h"
#include "platform/shown/shown_text.h"

namespace graph {

// The SVG of the display as drawn now (world, settings and the screen's palette),
// with the texts drawn for it.
std::string graph_svg(const GraphState& state, const std::vector<pc::DrawnText>& texts);

// A pair of columns, x and y, for each curve shown (F, F', G, G'), headed by its
// name as the display writes it; a row per sample. A sample the display does not
// draw (unknown, or off the screen) leaves its value's cell empty.
std::string graph_csv(const GraphState& state);

// Both beside the picture, named as it is with .svg and .csv; a file that cannot be
// written is reported on standard error.
void write_graph_files(const std::filesystem::path& picture, const GraphState& state,
                       const std::vector<pc::DrawnText>& texts);

}  // namespace graph
