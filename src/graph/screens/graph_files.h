// What Print Graph writes beside graph-NNN.png under the same number: the picture
// in vectors (graph-NNN.svg: the frame, grid, axes and texts as drawn, every curve
// as polylines in its colour) and the curves' samples (graph-NNN.csv).
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "graph/settings.h"
#include "graph/state.h"
#include "platform/shown/shown_text.h"

namespace graph {

// A display: its curves, the settings and the world it was drawn with.
struct DrawnGraph {
    const GraphState& state;
    const Settings& settings;
    const World& world;
};

// The SVG of the display as drawn now (with the screen's palette), with the texts
// drawn for it.
std::string graph_svg(const DrawnGraph& graph, const std::vector<pc::DrawnText>& texts);

// A pair of columns, x and y, for each curve shown (F, F', G, G'), headed by its
// name as the display writes it; a row per sample. A sample the display does not
// draw (unknown, or off the screen) leaves its value's cell empty.
std::string graph_csv(const DrawnGraph& graph);

// Both beside the picture, named as it is with .svg and .csv; a file that cannot be
// written is reported on standard error.
void write_graph_files(const std::filesystem::path& picture, const DrawnGraph& graph,
                       const std::vector<pc::DrawnText>& texts);

}  // namespace graph
