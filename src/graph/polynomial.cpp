#include "graph/polynomial.h"

#include <cmath>

namespace graph {

long double evaluate(const Polynomial& p, long double x) {
    long double sum = 0;
    for (int j = 0; j < p.degree; ++j) sum += p.c[j] * std::pow(x, (long double)(p.degree - j));
    return sum + p.c[p.degree];
}

void shift_polynomial(Polynomial& p, long double shift) {
    for (int pass = 0; pass < p.degree; ++pass)
        for (int j = 1; j <= p.degree - pass; ++j) p.c[j] += shift * p.c[j - 1];
}

void normalise(Polynomial& p) {
    int lead = 0;
    while (lead < p.degree && p.c[lead] == 0) ++lead;
    const long double divisor = p.c[lead];
    if (divisor == 0) return;
    for (int j = lead; j <= p.degree; ++j) p.c[j] /= divisor;
}

}  // namespace graph
