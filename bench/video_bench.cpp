// The extended graph screen's pixel paths: a whole screen of banked pixels on a
// VESA card of each width and on a 4 KB-granularity chip, and of planar pixels in
// the 360 x 480 mode. A SUPER graph plots 17,920 points a function, so these bound
// how long the plotting itself takes.
#include <benchmark/benchmark.h>

#include <memory>

#include "platform/vga/io.h"
#include "ui/video/adapter.h"
#include "ui/video/extended_screen.h"

namespace {

void BM_FullScreenOfPixels(benchmark::State& state) {
    pc::Display display;
    auto chip = pc::vga::Chip(state.range(1));
    auto previous =
        pc::vga::replace_card(std::make_unique<pc::vga::Card>(display, pc::vga::card_config(chip)));
    ui::video::forget_adapter();
    ui::video::ScreenSize size = ui::video::open_extended_screen(int(state.range(0)));
    uint8_t colour = 0;
    for (auto _ : state) {
        ++colour;
        for (int y = 0; y < size.height; ++y) {
            for (int x = 0; x < size.width; ++x) ui::video::put_pixel(x, y, colour);
        }
    }
    state.SetItemsProcessed(state.iterations() * size.width * size.height);
    pc::vga::replace_card(std::move(previous));
    ui::video::forget_adapter();
}
BENCHMARK(BM_FullScreenOfPixels)
    ->ArgNames({"width", "chip"})
    ->Args({640, int(pc::vga::Chip::vesa)})
    ->Args({1280, int(pc::vga::Chip::vesa)})
    ->Args({640, int(pc::vga::Chip::paradise)})
    ->Args({640, int(pc::vga::Chip::none)});

}  // namespace
