// Cost of the calculator's heaviest keys: a long keyed calculation with nested
// parentheses, and the largest factorial.
#include <benchmark/benchmark.h>

#include "calc/dispatch.h"
#include "calc/display.h"
#include "calc/functions.h"
#include "calc/state.h"

namespace {

// "( 12 + 3 x ( 45 - 6 ) xⁿ 2 ) ÷ 7 =" as key codes.
constexpr int KEYS[] = {73, 14, 15, 23, 16, 21, 73, 11, 12, 22, 13, 74, 57, 15, 74, 20, 8, 29};

void BM_KeyedCalculation(benchmark::State& bench) {
    calc::use_headless_frontend();
    for (auto _ : bench) {
        calc::state = calc::CalcState{};
        for (int key : KEYS) calc::dispatch_key(key);
        benchmark::DoNotOptimize(calc::state.display);
    }
}
BENCHMARK(BM_KeyedCalculation);

void BM_LargestFactorial(benchmark::State& bench) {
    calc::use_headless_frontend();
    for (auto _ : bench) benchmark::DoNotOptimize(calc::factorial_of_text("1754"));
}
BENCHMARK(BM_LargestFactorial);

}  // namespace
