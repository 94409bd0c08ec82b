// The terminal renderer's cost and output size for the updates text programs make:
// the first full draw, one changed cell, and a one-line scroll of a text window.
#include <benchmark/benchmark.h>

#include "platform/backend/tty/text_renderer.h"

namespace {

pc::Display filled_screen() {
    pc::Display display;
    for (int row = 0; row < pc::TEXT_ROWS; ++row) {
        for (int column = 0; column < pc::TEXT_COLUMNS; ++column) {
            uint8_t character = uint8_t('!' + (row * 13 + column) % 90);
            display.cell(column, row) = uint16_t((0x17 + (row % 3) * 0x10) << 8 | character);
        }
    }
    return display;
}

void scroll_window_up(pc::Display& display, int first, int last, uint8_t fill) {
    for (int row = first; row < last; ++row) {
        for (int column = 1; column < pc::TEXT_COLUMNS - 1; ++column) {
            display.cell(column, row) = display.cell(column, row + 1);
        }
    }
    for (int column = 1; column < pc::TEXT_COLUMNS - 1; ++column) {
        display.cell(column, last) = uint16_t(0x1700 | fill);
    }
}

void BM_FullDraw(benchmark::State& state) {
    pc::Display display = filled_screen();
    size_t bytes = 0;
    for (auto _ : state) {
        pc::tty::TextRenderer renderer;
        bytes = renderer.update(display, 80, 25).size();
    }
    state.counters["bytes"] = double(bytes);
}
BENCHMARK(BM_FullDraw);

void BM_OneCellChanged(benchmark::State& state) {
    pc::Display display = filled_screen();
    pc::tty::TextRenderer renderer;
    renderer.update(display, 80, 25);
    size_t bytes = 0;
    uint8_t character = 'a';
    for (auto _ : state) {
        display.cell(40, 12) = uint16_t(0x1700 | character++);
        bytes = renderer.update(display, 80, 25).size();
    }
    state.counters["bytes"] = double(bytes);
}
BENCHMARK(BM_OneCellChanged);

// A viewer's text window between a title row and a status row moves up by a line.
void BM_OneLineScroll(benchmark::State& state) {
    pc::Display display = filled_screen();
    pc::tty::TextRenderer renderer;
    renderer.update(display, 80, 25);
    size_t bytes = 0;
    uint8_t fill = 'a';
    for (auto _ : state) {
        scroll_window_up(display, 1, 23, fill++);
        bytes = renderer.update(display, 80, 25).size();
    }
    state.counters["bytes"] = double(bytes);
}
BENCHMARK(BM_OneLineScroll);

}  // namespace
