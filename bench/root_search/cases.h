// The polynomials and scan ranges the root search benchmarks run on.
#pragma once

#include <cstdint>

#include "graph/roots.h"

namespace root_bench {

// Of degree 3, 10 or 20: x^3 - 2x, x^10 - 2x^9 - x + 2, x^20 - 3x + 1.
inline graph::Polynomial of_degree(int degree) {
    graph::Polynomial p;
    p.degree = degree;
    switch (degree) {
        case 3:
            p.c = {1, 0, -2, 0};
            break;
        case 10:
            p.c = {1, -2, 0, 0, 0, 0, 0, 0, 0, -1, 2};
            break;
        default:
            p.c[0] = 1;
            p.c[19] = -3;
            p.c[20] = 1;
            break;
    }
    return p;
}

// The scan of the 640 x 480 screen with this X factor.
inline graph::ScanRange range_at(int x_factor) {
    graph::Settings s;
    s.x_factor = int16_t(x_factor);
    return graph::scan_range(graph::World{}, s);
}

}  // namespace root_bench
