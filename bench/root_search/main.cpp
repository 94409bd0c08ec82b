// Whole root searches as the polynomial items run them: the fast search on one
// core and on two against the straightforward scan, on the same polynomial and
// range, CPU and wall time; beside them this machine's limit, the 80-bit
// multiply-add at full throughput over the same points.
//
//   root_search [--skip-straightforward] [X_FACTOR ...]   (default 1 100 10000)
#include <sched.h>
#include <time.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <type_traits>
#include <vector>

#include "cases.h"
#include "graph/roots.h"

namespace {

using namespace graph;

struct Case {
    const char* name;
    Polynomial p;
};

std::vector<Case> cases() {
    using root_bench::of_degree;
    return {{"x^3 - 2x", of_degree(3)},
            {"x^10 - 2x^9 - x + 2", of_degree(10)},
            {"x^20 - 3x + 1", of_degree(20)}};
}

using root_bench::range_at;

double process_cpu_seconds() {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return double(t.tv_sec) + double(t.tv_nsec) * 1e-9;
}

double wall_seconds() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

struct Timing {
    double wall = 0, cpu = 0;
    std::vector<long double> roots;
};

template <typename Search>
Timing timed(Search search) {
    const double wall = wall_seconds(), cpu = process_cpu_seconds();
    const RootSearch found = search();
    return {wall_seconds() - wall, process_cpu_seconds() - cpu, found.roots};
}

// The best of a few runs, enough to fill about a second.
template <typename Search>
Timing best_of(Search search) {
    Timing best = timed(search);
    int runs = 1;
    for (double spent = best.wall; spent < 1.0 && runs < 50; ++runs) {
        const Timing t = timed(search);
        spent += t.wall;
        if (t.wall < best.wall) best = t;
    }
    return best;
}

// The first N processors this process may run on.
bool run_on(int processors, const cpu_set_t& allowed) {
    cpu_set_t set;
    CPU_ZERO(&set);
    int taken = 0;
    for (int cpu = 0; cpu < CPU_SETSIZE && taken < processors; ++cpu)
        if (CPU_ISSET(cpu, &allowed)) {
            CPU_SET(cpu, &set);
            ++taken;
        }
    return taken == processors && sched_setaffinity(0, sizeof set, &set) == 0;
}

using Pair = double __attribute__((vector_size(16)));

// Multiply-adds a value of the type holds: two in a pair of doubles.
template <typename Value>
constexpr int LANES = std::is_same_v<Value, Pair> ? 2 : 1;

// Nanoseconds per multiply-add when CHAINS independent Horner chains of Value
// run side by side on one x, all in registers.
template <typename Value, int CHAINS, typename Scalar>
[[gnu::noinline]] double multiply_add_ns(Scalar x, Scalar c) {
    Value v[CHAINS];
    for (int k = 0; k < CHAINS; ++k) v[k] = Value{} + Scalar(k);
    constexpr long steps = 24000000 / CHAINS;
    const double cpu = process_cpu_seconds();
    for (long i = 0; i < steps; ++i) {
#pragma GCC unroll 8
        for (int k = 0; k < CHAINS; ++k) v[k] = v[k] * x + c;
    }
    const double spent = process_cpu_seconds() - cpu;
    volatile Value sink{};
    for (int k = 0; k < CHAINS; ++k) sink = sink + v[k];
    return spent * 1e9 / double(steps * CHAINS * LANES<Value>);
}

struct Limit {
    double latency_ns, throughput_ns, double_ns;
};

// The chains' operands come through volatiles, so that nothing is folded.
Limit measure_limit() {
    volatile long double x_source = 0.999L, c_source = 1e-3L;
    const long double x = x_source, c = c_source;
    double one = 1e9, best = 1e9;
    for (int round = 0; round < 3; ++round) {
        using E = long double;
        one = std::min(one, multiply_add_ns<E, 1>(x, c));
        best = std::min({best, one, multiply_add_ns<E, 2>(x, c), multiply_add_ns<E, 3>(x, c),
                         multiply_add_ns<E, 4>(x, c), multiply_add_ns<E, 5>(x, c),
                         multiply_add_ns<E, 6>(x, c), multiply_add_ns<E, 7>(x, c)});
    }
    double in_double = 1e9;
    for (int round = 0; round < 3; ++round)
        in_double = std::min(in_double, multiply_add_ns<Pair, 8>(double(x), double(c)));
    return {one, best, in_double};
}

void report(const Case& c, int x_factor, const Timing& one, const Timing& two,
            const Timing* straight, const Limit& limit) {
    const ScanRange range = range_at(x_factor);
    const double limit_s = double(range.steps) * c.p.degree * limit.throughput_ns * 1e-9;
    std::printf(
        "%-22s %6d %10lld  fast 1 core %9.4f s cpu %9.4f s (%5.2fx limit %.4f s)"
        "  2 cores %9.4f s cpu %9.4f s",
        c.name, x_factor, (long long)range.steps, one.wall, one.cpu, one.cpu / limit_s, limit_s,
        two.wall, two.cpu);
    if (straight)
        std::printf("  straightforward %9.2f s cpu %9.2f s  ratio cpu %7.1fx wall %7.1fx%s",
                    straight->wall, straight->cpu, straight->cpu / one.cpu,
                    straight->wall / two.wall,
                    straight->roots == one.roots ? "" : "  ROOTS DIFFER");
    std::printf("  per point %.2f ns\n", one.cpu * 1e9 / double(range.steps));
    std::fflush(stdout);
}

}  // namespace

int main(int argc, char** argv) {
    bool straightforward = true;
    std::vector<int> factors;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--skip-straightforward") == 0)
            straightforward = false;
        else
            factors.push_back(std::atoi(argv[i]));
    }
    if (factors.empty()) factors = {1, 100, 10000};

    cpu_set_t allowed;
    CPU_ZERO(&allowed);
    sched_getaffinity(0, sizeof allowed, &allowed);
    const bool two_cores = CPU_COUNT(&allowed) >= 2;
    run_on(1, allowed);
    const Limit limit = measure_limit();
    std::printf(
        "80-bit multiply-add on this machine: %.3f ns in one chain (latency), %.3f ns at "
        "full throughput (the limit); in double precision, pairs in vector registers: "
        "%.3f ns\n",
        limit.latency_ns, limit.throughput_ns, limit.double_ns);
    if (!two_cores) std::printf("only one processor is allowed: the 2-core figures use one\n");

    for (const Case& c : cases())
        for (int x_factor : factors) {
            const ScanRange range = range_at(x_factor);
            NoInterrupt none;
            run_on(1, allowed);
            const Timing one = best_of([&] { return find_roots(c.p, range, none); });
            run_on(two_cores ? 2 : 1, allowed);
            const Timing two = best_of([&] { return find_roots(c.p, range, none); });
            Timing straight;
            if (straightforward) {
                run_on(1, allowed);
                straight = timed([&] { return find_roots_straightforward(c.p, range, none); });
            }
            report(c, x_factor, one, two, straightforward ? &straight : nullptr, limit);
        }
    sched_setaffinity(0, sizeof allowed, &allowed);
    return 0;
}
