// What the graph module keeps while it runs: the current family's samples, the
// overlaid function's copy, the function names and the inverse flag.
#pragma once

#include <string>
#include <vector>

namespace graph {

struct Samples {
    std::vector<float> function;  // F(x_k), one per x sample
    std::vector<float> inverse;   // F(y_n), one per y sample
};

struct Labels {
    std::string f = "F(x)", f_inverse = "F'(x)", g = "G(x)", g_inverse = "G'(x)";
};

struct GraphState {
    bool overlay_mode = false;
    bool skip_inverse = true;  // the next display draws no inverse
    Samples samples;
    Samples overlay;  // held exactly while overlay_mode is set
    Labels labels;
};

}  // namespace graph
