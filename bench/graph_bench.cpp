// The graph module's heavy paths: the root search, fast against the
// straightforward scan, and a SUPER display of two functions with their inverses,
// sampled and drawn.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <optional>

#include "graph/family_run.h"
#include "graph/screens/display_screen.h"
#include "platform/gfx/graphics.h"

namespace {

using namespace graph;

Polynomial of_degree(int degree) {
    Polynomial p;
    p.degree = degree;
    // A few roots inside the range and none at the grid points.
    switch (degree) {
        case 3:
            p.c = {1, 0, -2, 0};
            break;
        case 10:
            p.c = {1, 0, 0, 0, 0, -3, 0, 0, 0, 0, 1.5L};
            break;
        default:
            p.c[0] = 1;
            p.c[10] = -2.5L;
            p.c[20] = 0.75L;
            break;
    }
    return p;
}

ScanRange range_at(int x_factor) {
    Settings s;
    s.x_factor = int16_t(x_factor);
    return scan_range(World{}, s);
}

// The straightforward scan takes minutes at the widest range: it runs the first
// steps of that range and counts steps, so the rates compare.
constexpr int64_t STRAIGHTFORWARD_STEPS = 100000;

void BM_RootSearch(benchmark::State& state) {
    const Polynomial p = of_degree(int(state.range(0)));
    const ScanRange range = range_at(int(state.range(1)));
    for (auto _ : state) {
        NoInterrupt none;
        benchmark::DoNotOptimize(find_roots(p, range, none));
    }
    state.SetItemsProcessed(state.iterations() * range.steps);
}
// Wall-clock time: the search uses a second core.
BENCHMARK(BM_RootSearch)
    ->ArgNames({"degree", "x_factor"})
    ->ArgsProduct({{3, 10, 20}, {1, 100, 10000}})
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);

void BM_RootSearchStraightforward(benchmark::State& state) {
    const Polynomial p = of_degree(int(state.range(0)));
    ScanRange range = range_at(int(state.range(1)));
    if (range.steps > STRAIGHTFORWARD_STEPS) range.steps = STRAIGHTFORWARD_STEPS;
    for (auto _ : state) {
        NoInterrupt none;
        benchmark::DoNotOptimize(find_roots_straightforward(p, range, none));
    }
    state.SetItemsProcessed(state.iterations() * range.steps);
}
BENCHMARK(BM_RootSearchStraightforward)
    ->ArgNames({"degree", "x_factor"})
    ->ArgsProduct({{3, 10, 20}, {1, 100, 10000}})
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

void BM_SuperDisplay(benchmark::State& state) {
    setenv("QUILLET_VIDEO", "headless", 0);
    int driver = gfx::VGA, mode = gfx::VGAHI;
    gfx::initgraph(driver, mode, "");
    GraphState graph;
    Settings s;
    apply_resolution(s, 4);
    const World w;
    FamilyRun run{QUIET, graph, s,     w, NTH_DEGREE, of_degree(int(state.range(0))),
                  false, {},    false, 1, {}};
    graph.skip_inverse = false;
    graph.overlay_mode = true;
    for (auto _ : state) {
        compute_samples(run);
        graph.overlay = graph.samples;
        compute_samples(run);
        NoInterrupt none;
        draw_graph_picture(graph, s, w, none);
    }
    state.SetItemsProcessed(state.iterations() * 2 * (MAX_X_SAMPLES + MAX_Y_SAMPLES));
}
BENCHMARK(BM_SuperDisplay)
    ->ArgName("degree")
    ->Arg(3)
    ->Arg(20)
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace
