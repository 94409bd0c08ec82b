#include "graph/real_roots.h"

#include <cfloat>
#include <cmath>

namespace graph {

namespace {

constexpr long double UNIT = LDBL_EPSILON / 2;
// Far more than enough halvings to reach neighbouring 80-bit numbers from any
// bracket; a bound for the loop, not a tolerance.
constexpr int MOST_HALVINGS = 20000;

// The coefficients from the first nonzero one down to the constant.
using Coefficients = std::vector<long double>;

Coefficients trimmed(const Polynomial& p) {
    int lead = 0;
    while (lead < p.degree && p.c[std::size_t(lead)] == 0) ++lead;
    return Coefficients(p.c.begin() + lead, p.c.begin() + p.degree + 1);
}

long double binomial(int n, int k) {
    long double result = 1;
    for (int i = 1; i <= k; ++i) result = result * (n - k + i) / i;
    return result;
}

// The k-th derivative divided by k!: the same roots, smaller coefficients.
Coefficients derivative(const Coefficients& a, int k) {
    const int d = int(a.size()) - 1;
    Coefficients q(std::size_t(d - k + 1));
    for (int j = 0; j <= d - k; ++j) q[std::size_t(j)] = a[std::size_t(j)] * binomial(d - j, k);
    return q;
}

struct Value {
    long double value;
    long double bound;        // on the distance of value from the true value
    long double plain_bound;  // on the error of the ordinary 80-bit evaluation
};

// Horner's scheme with each rounding error carried along (compensated Horner).
Value value_of(const Coefficients& a, long double x) {
    long double sum = a[0], correction = 0, magnitude = std::fabs(a[0]);
    const long double ax = std::fabs(x);
    for (std::size_t j = 1; j < a.size(); ++j) {
        const long double product = sum * x;
        const long double product_error = std::fma(sum, x, -product);
        const long double next = product + a[j];
        const long double part = next - product;
        const long double sum_error = (product - (next - part)) + (a[j] - part);
        correction = correction * x + (product_error + sum_error);
        sum = next;
        magnitude = magnitude * ax + std::fabs(a[j]);
    }
    const long double value = sum + correction;
    const long double gamma = 2 * static_cast<long double>(a.size()) * UNIT;
    if (!std::isfinite(value) || !std::isfinite(magnitude)) return {value, HUGE_VALL, HUGE_VALL};
    return {value, 4 * gamma * gamma * magnitude + 64 * LDBL_MIN,
            2 * gamma * magnitude + 64 * LDBL_MIN};
}

// 1 or -1 when the sign is certain, 0 when the value may be 0.
int certain_sign(const Value& v) {
    if (std::fabs(v.value) <= v.bound) return 0;
    return v.value < 0 ? -1 : 1;
}

// The root of q between a and b, where q has the sign sign_a at a and the other
// sign at b: the nearer of the two neighbouring numbers the bisection ends on, or
// a point where q is 0 as far as can be told.
long double bisect(const Coefficients& q, long double a, long double b, int sign_a) {
    for (int i = 0; i < MOST_HALVINGS; ++i) {
        const long double middle = (a < 0 && b > 0) ? 0.0L : a + (b - a) / 2;
        if (middle <= a || middle >= b) break;
        const int sign = certain_sign(value_of(q, middle));
        if (sign == 0) return middle + 0.0L;  // no -0
        (sign == sign_a ? a : b) = middle;
    }
    return std::fabs(value_of(q, a).value) <= std::fabs(value_of(q, b).value) ? a : b;
}

struct Found {
    long double x;
    int multiplicity;
};

struct Mark {
    long double x;
    int multiplicity;  // of the derivative's root; 0 at the ends of the range
};

// The roots of q in [low, high], given the roots of its derivative there (in
// increasing order): q is monotonic between neighbouring marks.
std::vector<Found> roots_between(const Coefficients& q, const std::vector<Found>& critical,
                                 long double low, long double high) {
    std::vector<Mark> marks = {{low, 0}};
    for (const Found& c : critical)
        if (c.x > low && c.x < high) marks.push_back({c.x, c.multiplicity});
    if (high > low) marks.push_back({high, 0});
    std::vector<Found> roots;
    auto add = [&](long double x, int multiplicity) {
        if (roots.empty() || roots.back().x != x) roots.push_back({x, multiplicity});
    };
    int previous_sign = 0;
    for (std::size_t i = 0; i < marks.size(); ++i) {
        const Value v = value_of(q, marks[i].x);
        // At a turning point a value lost in the evaluation's error is a repeated
        // root; an overflow is no root, only a sign unknown.
        const bool zero = std::isfinite(v.bound) &&
                          (marks[i].multiplicity > 0 ? std::fabs(v.value) <= v.plain_bound
                                                     : certain_sign(v) == 0);
        const int sign = zero ? 0 : certain_sign(v);
        if (i > 0 && previous_sign != 0 && sign != 0 && sign != previous_sign)
            add(bisect(q, marks[i - 1].x, marks[i].x, previous_sign), 1);
        if (zero) add(marks[i].x, marks[i].multiplicity + 1);
        previous_sign = sign;
    }
    return roots;
}

}  // namespace

std::vector<RealRoot> real_roots(const Polynomial& p, long double low, long double high) {
    const Coefficients a = trimmed(p);
    if (a[0] == 0) return {};
    const int degree = int(a.size()) - 1;
    std::vector<Found> found;
    for (int k = degree - 1; k >= 0; --k) found = roots_between(derivative(a, k), found, low, high);
    std::vector<RealRoot> roots;
    for (const Found& f : found) roots.push_back({f.x, f.multiplicity % 2 == 0});
    return roots;
}

long double accurate_value(const Polynomial& p, long double x) {
    return value_of(trimmed(p), x).value;
}

std::optional<std::pair<long double, long double>> quadratic_roots(long double a, long double b,
                                                                   long double c) {
    // Kahan's discriminant: both products with their rounding errors.
    const long double bb = b * b, bb_error = std::fma(b, b, -bb);
    const long double ac = 4 * a * c, ac_error = std::fma(4 * a, c, -ac);
    const long double d = (bb - ac) + (bb_error - ac_error);
    if (d < 0) return std::nullopt;
    const long double root = std::sqrt(d);
    // The sum without cancellation, then the other root from the product c / a.
    const long double q = -(b + std::copysign(root, b)) / 2;
    if (q == 0) return std::pair{0.0L, 0.0L};
    const long double by_a = q / a, by_q = c / q;
    if (std::signbit(b)) return std::pair{by_q + 0.0L, by_a + 0.0L};
    return std::pair{by_a + 0.0L, by_q + 0.0L};
}

}  // namespace graph
