// The periodic chart that the physics module's tables are picked from.
#pragma once

namespace physics {

// The whole screen: the table's outline, grid, key box, labels, legend and the
// symbol of every element. Shows the pointer at the end.
void draw_periodic_chart();

}  // namespace physics
