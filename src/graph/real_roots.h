// The real roots of a polynomial, each to the 80-bit number nearest it, and
// values of a polynomial as if worked out in twice the precision.
//
// The roots of each derivative separate those of the one before it: between two
// neighbouring ones a polynomial is monotonic and has at most one root, found by
// bisection on a sign that is certain; at one of them it has a repeated root when
// its value there is zero within the ordinary evaluation's error bound. A root of
// multiplicity m is thus the simple root of the (m-1)-th derivative, exact to the
// last bit.
#pragma once

#include <optional>
#include <utility>
#include <vector>

#include "graph/polynomial.h"

namespace graph {

struct RealRoot {
    long double x;
    bool touching;  // even multiplicity: the curve touches zero without crossing
};

// Every distinct real root in [low, high], in increasing order. A polynomial that
// is 0 everywhere has none listed.
std::vector<RealRoot> real_roots(const Polynomial& p, long double low, long double high);

// p(x) with the error of a computation in twice the 80-bit precision.
long double accurate_value(const Polynomial& p, long double x);

// The roots of ax^2 + bx + c, first (-b - sqrt(D)) / 2a, then (-b + sqrt(D)) / 2a,
// each within an ulp or two; nothing when the discriminant D is negative. a is
// not 0.
std::optional<std::pair<long double, long double>> quadratic_roots(long double a, long double b,
                                                                   long double c);

}  // namespace graph
