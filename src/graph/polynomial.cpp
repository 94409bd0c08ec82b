#include "graph/polynomial.h"

#include <cmath>

namespace graph {

long double evaluate(const Polynomial& p, long double x) {
    long double sum = 0;
    for (int j = 0; j < p.degree; ++j) sum += p.c[j] * std::pow(x, (long double)(p.degree - j));
    return sum + p.c[p.degree];
}

}  // namespace graph
