// The polynomial root finder: a scan of the x range in steps of 0.01 for zeros
// and sign changes. Each step the scan flags stands for the real roots in it, to
// the 80-bit number nearest each (a whole root found exactly, also one step
// beside the change); the roots where the curve touches zero without crossing
// are added, and the list is in increasing order, each root once.
//
// find_roots returns exactly what the straightforward scan returns (two full
// evaluations a step); it evaluates each scan point once, with Horner's scheme
// and a rigorous error bound, and only where the bound cannot tell the sign does
// it fall back to the full evaluation. A long scan runs its second half on a
// second core; only the calling thread asks the Interrupt.
#pragma once

#include <cstdint>
#include <vector>

#include "graph/interrupt.h"
#include "graph/polynomial.h"
#include "graph/settings.h"

namespace graph {

inline constexpr int ROOT_LIST_SIZE = 40;
inline constexpr long double SCAN_STEP = 0.01L;

struct ScanRange {
    int32_t start = 0;
    int64_t steps = 0;
};

// From trunc(xmin) x fx, 100 (|start| + end) - start steps.
ScanRange scan_range(const World& w, const Settings& s);

struct RootSearch {
    std::vector<long double> roots;  // increasing, at most ROOT_LIST_SIZE
    bool cancelled = false;
};

RootSearch find_roots(const Polynomial& p, ScanRange range, Interrupt& interrupt);
RootSearch find_roots_straightforward(const Polynomial& p, ScanRange range, Interrupt& interrupt);

}  // namespace graph
