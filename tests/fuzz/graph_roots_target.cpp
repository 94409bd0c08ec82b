// The root search from typed values: a polynomial of typed coefficients over the x
// range of a typed X factor. The fast search must give exactly the roots of the
// straightforward one, bit for bit and in the same order.
#include <cmath>
#include <cstdint>

#include "fuzz_check.h"
#include "graph/polynomial.h"
#include "graph/roots.h"
#include "graph/settings.h"
#include "graph_frontend.h"

namespace {

bool same_root(long double a, long double b) {
    return (a == b && std::signbit(a) == std::signbit(b)) || (std::isnan(a) && std::isnan(b));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    fuzz::InputBytes input(data, size);
    graph::Polynomial p;
    p.degree = input.next().value_or(0) % (graph::MAX_DEGREE + 1);
    for (int i = 0; i <= p.degree; ++i) p.c[std::size_t(i)] = input.real().value_or(0);
    graph::Settings s;
    // Up to three grid units a unit keep the straightforward search short.
    s.x_factor = int16_t(1 + input.next().value_or(0) % 3);
    const graph::ScanRange range = graph::scan_range(graph::World{}, s);
    graph::NoInterrupt none;
    const graph::RootSearch fast = graph::find_roots(p, range, none);
    const graph::RootSearch plain = graph::find_roots_straightforward(p, range, none);
    fuzz::check(!fast.cancelled && !plain.cancelled, "a search cancelled by nobody");
    fuzz::check(fast.roots.size() == plain.roots.size(), "the searches find different counts");
    fuzz::check(fast.roots.size() <= std::size_t(graph::ROOT_LIST_SIZE), "root list overfull");
    for (std::size_t i = 0; i < fast.roots.size(); ++i)
        fuzz::check(same_root(fast.roots[i], plain.roots[i]), "the searches differ in a root");
    return 0;
}
