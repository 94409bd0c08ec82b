// Cost of the calculator's heaviest keys: a long keyed calculation with nested
// parentheses, and the largest factorial.
#include <benchmark/benchmark.h>

#include "calc/dispatch.h"
#include "calc/display.h"
#include "calc/functions.h"
#include "calc/state.h"

namespace {

using calc::Key;

// "( 12 + 3 x ( 45 - 6 ) xⁿ 2 ) ÷ 7 =".
constexpr Key KEYS[] = {Key::open_parenthesis,
                        Key::digit_1,
                        Key::digit_2,
                        Key::add,
                        Key::digit_3,
                        Key::multiply,
                        Key::open_parenthesis,
                        Key::digit_4,
                        Key::digit_5,
                        Key::subtract,
                        Key::digit_6,
                        Key::close_parenthesis,
                        Key::power,
                        Key::digit_2,
                        Key::close_parenthesis,
                        Key::divide,
                        Key::digit_7,
                        Key::equals};

void BM_KeyedCalculation(benchmark::State& bench) {
    // The headless frontend draws nothing and never waits, so the loop times the calculator alone.
    calc::use_headless_frontend();
    for (auto _ : bench) {
        // Each round starts from a fresh state, so nothing one calculation leaves behind reaches
        // the next. The reset is timed together with the keys.
        calc::state = calc::CalcState{};
        for (Key key : KEYS) calc::dispatch_key(key);
        benchmark::DoNotOptimize(calc::state.display);
    }
}
BENCHMARK(BM_KeyedCalculation);

void BM_LargestFactorial(benchmark::State& bench) {
    calc::use_headless_frontend();
    // The argument is text, so reading the number belongs to the measured cost. 1755! would be
    // about 3.5e4933, past the 80-bit long double limit of about 1.2e4932.
    for (auto _ : bench) benchmark::DoNotOptimize(calc::factorial_of_text("1754"));
}
BENCHMARK(BM_LargestFactorial);

}  // namespace
