// The graph screen of the "/S:0" to "/S:3" switches: a 256-colour mode of the
// chosen width (or the 360 x 480 mode without a known chip), set at module entry
// to learn its size and again for every picture, then left back to the
// calculator's 640 x 480 screen.
#pragma once

#include "graph/screens/graph_module.h"
#include "graph/settings.h"

namespace graph {

// At module entry: the world of the extended screen when the calculator's extended
// width is set and the adapter has a mode for it (its palette loaded), else the
// 640 x 480 one. Comes back to the calculator's screen, redrawn, with the mouse reset.
World choose_graph_screen(const CalculatorScreen& calculator);
// Whether the last choice was the extended screen.
bool extended_screen_in_use();

// Sets the mode again, resets the mouse for it, draws the grid and the axes.
void draw_extended_axes(const World& w, const Settings& s);
// Waits for a click or a key, under the cross-hair pointer when the mouse works in
// the mode.
void wait_on_extended_screen();
// Text mode, then the calculator's graphics mode and palette, the mouse reset.
void leave_extended_screen();

}  // namespace graph
