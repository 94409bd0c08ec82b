// Work split over two cores. Only the calling thread asks the Interrupt; the other
// thread sees its answer through a flag.
#pragma once

#include <functional>

#include "graph/interrupt.h"

namespace graph {

// The processors this process may run on (taskset or a container may allow
// fewer than the machine has).
unsigned usable_processors();

// Runs there on a second thread while here runs on this one, each with the
// interrupt it may ask; then waits for there, asking the interrupt meanwhile.
// True when both returned true; a false from here, or a cancel while waiting,
// stops there.
bool on_two_cores(const std::function<bool(Interrupt&)>& here,
                  const std::function<bool(Interrupt&)>& there, Interrupt& interrupt);

}  // namespace graph
