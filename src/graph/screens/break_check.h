// The break check of long computations: a flag test per call, with the waiting
// input taken every few milliseconds so that the break keys are seen.
#pragma once

namespace graph {

// True when a break was answered with Cancel.
bool break_cancelled();

}  // namespace graph
