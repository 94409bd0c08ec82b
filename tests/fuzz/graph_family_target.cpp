// A family's answers from typed values: a whole run of one of the seven families
// (its coefficients, the resolution, the factors and the menu's items with typed x
// and y values) answered by the input, which must end and leave the settings in
// range. The first byte picks the family.
#include <cstdint>

#include "fuzz_check.h"
#include "graph/family.h"
#include "graph/family_run.h"
#include "graph/state.h"
#include "graph_frontend.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    const graph::Family* family = graph::family_for(1 + data[0] % 7);
    if (!family) return 0;
    const graph::Frontend ui = fuzz::Script::start(data + 1, size - 1);
    graph::GraphState state;
    graph::Settings s;
    graph::family_run(*family, ui, state, s, graph::World{});
    fuzz::check_settings(s);
    return 0;
}
