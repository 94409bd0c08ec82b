// The terminal input decoder's cost per 4 KB read: typed text, and the parameters of
// a sequence that never ends (given up past its limit, so each read costs the same).
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "platform/backend/tty/input_decoder.h"

namespace {

void feed_reads(benchmark::State& state, const std::string& first, const std::string& read) {
    for (auto _ : state) {
        pc::tty::InputDecoder decoder;
        std::vector<pc::tty::InputEvent> events;
        decoder.feed(first, events);
        for (int i = 0; i < state.range(0); ++i) decoder.feed(read, events);
        benchmark::DoNotOptimize(events.data());
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * state.range(0) * int64_t(read.size()));
}

void BM_TypedText(benchmark::State& state) {
    feed_reads(state, "", std::string(4096, 'a'));
}
BENCHMARK(BM_TypedText)->Arg(16)->Arg(256);

void BM_EndlessSequence(benchmark::State& state) {
    feed_reads(state, "\x1b[", std::string(4096, '7'));
}
BENCHMARK(BM_EndlessSequence)->Arg(16)->Arg(256)->Arg(2560);

}  // namespace
