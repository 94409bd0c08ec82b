// The graph module's Display item and the real roots each root search polishes
// its answers to. The whole root search has a benchmark program of its own
// (bench/root_search), since its straightforward searches take minutes.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <optional>

#include "graph/family_run.h"
#include "graph/real_roots.h"
#include "graph/screens/display_screen.h"
#include "platform/gfx/graphics.h"
#include "root_search/cases.h"

namespace {

using namespace graph;

using root_bench::of_degree;
using root_bench::range_at;

// The roots found once before each scan: of the polynomial and all its
// derivatives across the range, the price of each search's exact answers.
void BM_RealRoots(benchmark::State& state) {
    const Polynomial p = of_degree(int(state.range(0)));
    const ScanRange range = range_at(int(state.range(1)));
    for (auto _ : state)
        benchmark::DoNotOptimize(real_roots(p, range.start, range.start + range.steps * SCAN_STEP));
}
BENCHMARK(BM_RealRoots)
    ->ArgNames({"degree", "x_factor"})
    ->ArgsProduct({{3, 10, 20}, {1, 10000}})
    ->Unit(benchmark::kMillisecond);

// A frontend that shows nothing and is never interrupted.
constexpr Frontend QUIET = {
    [](const Box&) { return false; },
    [](const Box&, int, std::string_view, int) {},
    [] {},
    [] { return false; },
    [](int, int) { return int32_t(-1); },
    [](int, int) { return -1; },
    [](int, int) { return std::optional<long double>(); },
    [](int, int) { return std::optional<std::string>(); },
    [](std::string_view) { return false; },
    [](const std::vector<std::string>&) { return false; },
    [](std::string_view) {},
    [] {},
    [](Pointer) {},
    [](const GraphState&, const Settings&, const World&) { return false; },
    [](const GraphState&, const Settings&, const World&) {},
    [] { return false; },
    [] { pause_briefly(); },
};

// What the Display item draws, as the user picks it: the samples are already
// there (they are taken when the equation is entered); the item draws frame,
// grid, axes, the overlaid function and the current one with their names.
void BM_DisplayItem(benchmark::State& state) {
    setenv("QUILLET_VIDEO", "headless", 0);
    int driver = gfx::VGA, mode = gfx::VGAHI;
    gfx::initgraph(driver, mode, "");
    GraphState graph;
    Settings s;
    apply_resolution(s, 4);
    const World w;
    auto sample = [&](int degree) {
        FamilyRun run{QUIET, graph, s, w, NTH_DEGREE, of_degree(degree), false, {}, false, 1, {}};
        compute_samples(run);
    };
    graph.skip_inverse = false;
    sample(3);
    graph.overlay = graph.samples;
    graph.overlay_mode = true;
    sample(int(state.range(0)));
    for (auto _ : state) {
        NoInterrupt none;
        benchmark::DoNotOptimize(draw_graph_picture(graph, s, w, none));
    }
}
// Overlaid on x^3 - 2x.
BENCHMARK(BM_DisplayItem)->ArgName("degree")->Arg(10)->Arg(20)->Unit(benchmark::kMillisecond);

}  // namespace
