// The graphics kernel's hot paths: full-screen bars (clearing, panels) and text in the
// bitmap and stroked fonts.
#include <benchmark/benchmark.h>

#include "platform/gfx/graphics.h"

// The kernel's tests carry weak stand-ins for the machine services; the benchmark
// uses the same ones until the machine module is linked.

namespace {

void enter_graphics() {
    int driver = gfx::VGA, mode = gfx::VGAHI;
    gfx::initgraph(driver, mode, "");
}

void BM_FullScreenBar(benchmark::State& state) {
    enter_graphics();
    int colour = 0;
    for (auto _ : state) {
        gfx::setfillstyle(gfx::SOLID_FILL, ++colour & 15);
        gfx::bar(0, 0, 639, 479);
    }
    state.SetItemsProcessed(state.iterations() * 640 * 480);
}
BENCHMARK(BM_FullScreenBar);

void BM_Text(benchmark::State& state) {
    enter_graphics();
    gfx::settextstyle(int(state.range(0)), gfx::HORIZ_DIR, int(state.range(1)));
    const char* line = "ERROR 6 :Can't Calculate n! Of A Negative Number";
    for (auto _ : state) gfx::outtextxy(10, 200, line);
    state.SetItemsProcessed(state.iterations() * 48);
}
BENCHMARK(BM_Text)
    ->ArgNames({"font", "size"})
    ->Args({gfx::DEFAULT_FONT, 1})
    ->Args({gfx::SMALL_FONT, 5})
    ->Args({gfx::TRIPLEX_FONT, 4})
    ->Args({gfx::SCRIPT_FONT, 6});

}  // namespace
