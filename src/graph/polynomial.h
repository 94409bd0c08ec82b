// A polynomial of degree up to 20 as the graph module types it: C[0] the
// coefficient of x^n, C[n] the constant, in the 26 coefficient slots a .. z.
#pragma once

#include <array>

namespace graph {

inline constexpr int COEFFICIENT_SLOTS = 26;
inline constexpr int MAX_DEGREE = 20;

struct Polynomial {
    int degree = 0;
    std::array<long double, COEFFICIENT_SLOTS> c{};
};

// p(x) as the analysis answers compute it: each term with the extended power
// function, summed from the leading term, then the constant.
long double evaluate(const Polynomial& p, long double x);

}  // namespace graph
