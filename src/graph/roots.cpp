#include "graph/roots.h"

#include <atomic>
#include <cfloat>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <thread>

#include "graph/second_core.h"

namespace graph {

namespace {

enum class Sign { negative, zero, positive, unordered };
enum class Outcome { none, zero_at_u, zero_at_v, sign_change };

Sign sign_of(long double value) {
    if (value < 0) return Sign::negative;
    if (value > 0) return Sign::positive;
    if (value == 0) return Sign::zero;
    return Sign::unordered;
}

Outcome outcome_of(Sign at_u, Sign at_v) {
    if (at_u == Sign::zero) return Outcome::zero_at_u;
    if (at_v == Sign::zero) return Outcome::zero_at_v;
    if ((at_u == Sign::negative && at_v == Sign::positive) ||
        (at_u == Sign::positive && at_v == Sign::negative))
        return Outcome::sign_change;
    return Outcome::none;
}

// The sign test as written: the break check, then p(u) and, unless it is 0, p(v).
std::optional<Outcome> sign_test(const Polynomial& p, long double u, long double v,
                                 Interrupt& interrupt) {
    if (interrupt.cancelled()) return std::nullopt;
    const Sign at_u = sign_of(evaluate(p, u));
    if (at_u == Sign::zero) return Outcome::zero_at_u;
    return outcome_of(at_u, sign_of(evaluate(p, v)));
}

// A scan point printed with "%Lg" and read back.
long double as_printed(long double x) {
    char text[64];
    std::snprintf(text, sizeof text, "%Lg", x);
    return std::strtold(text, nullptr);
}

// A root equal to the one before is listed once. False once the list is full.
bool append(RootSearch& search, long double root) {
    if (search.roots.empty() || search.roots.back() != root) search.roots.push_back(root);
    return search.roots.size() < ROOT_LIST_SIZE;
}

// A whole number inside the step [low, high] that is itself a root is the root,
// on either side of zero and at either end of the step.
std::optional<long double> whole_root_in(const Polynomial& p, long double low, long double high) {
    const long double whole = std::ceil(low) + 0.0L;  // no -0
    if (whole > high || evaluate(p, whole) != 0) return std::nullopt;
    return whole;
}

// One more decimal digit: the number of steps of s to the sign change, or nothing.
std::optional<long double> next_digit(const Polynomial& working, long double s,
                                      Interrupt& interrupt, bool& cancelled) {
    long double t = 0;
    for (int tries = 0; tries < 10; ++tries) {
        const std::optional<Outcome> outcome = sign_test(working, t, t + s, interrupt);
        if (!outcome) {
            cancelled = true;
            return std::nullopt;
        }
        if (*outcome == Outcome::sign_change) return t;
        t += s;
    }
    return std::nullopt;
}

// Refines a sign change in the step from x to next, starting from the end nearer
// zero; nothing when cancelled.
std::optional<long double> refine(const Polynomial& p, long double x, long double next,
                                  Interrupt& interrupt) {
    if (const auto whole = whole_root_in(p, x, next)) return whole;
    const bool negative = x < 0;
    const long double r0 = negative ? next : x;
    long double root = r0, shift = r0;
    Polynomial working = p;  // each root starts from the polynomial as given
    for (int i = 3; i <= SEARCH_DIGITS; ++i) {
        shift_polynomial(working, shift);
        normalise(working);
        long double s = std::pow(10.0L, (long double)-i);
        if (negative) s = -s;
        bool cancelled = false;
        const std::optional<long double> t = next_digit(working, s, interrupt, cancelled);
        if (cancelled) return std::nullopt;
        if (!t || *t == 0) break;
        root += *t;
        shift = *t;
    }
    return root;
}

// Lists what one step's outcome finds; false when the search ends (a full list or
// a cancel).
bool take_outcome(RootSearch& search, const Polynomial& p, long double x, long double next,
                  Outcome outcome, Interrupt& interrupt) {
    switch (outcome) {
        case Outcome::zero_at_u:
            return append(search, as_printed(x));
        case Outcome::zero_at_v:
            return append(search, as_printed(next));
        case Outcome::sign_change: {
            const std::optional<long double> root = refine(p, x, next, interrupt);
            if (!root) {
                search.cancelled = true;
                return false;
            }
            return append(search, *root);
        }
        case Outcome::none:
            return true;
    }
    return true;
}

// Horner's value with a bound on its distance from the straightforward value.
class FastSign {
  public:
    explicit FastSign(const Polynomial& p) : p_(p) {
        for (int j = 0; j <= p.degree; ++j) magnitudes_[j] = std::fabs(p.c[j]);
        // Horner's rounding (2n u) plus the straightforward sum's (n + 1 additions,
        // a product and a power of a few ulps a term), doubled for safety.
        const long double unit = LDBL_EPSILON / 2;
        relative_bound_ = 2 * (3 * p.degree + 16) * unit;
    }

    Sign at(long double x) const {
        long double value = p_.c[0], magnitude = magnitudes_[0];
        const long double ax = std::fabs(x);
        for (int j = 1; j <= p_.degree; ++j) {
            value = value * x + p_.c[j];
            magnitude = magnitude * ax + magnitudes_[j];
        }
        const long double bound = magnitude * relative_bound_ + 64 * LDBL_MIN;
        if (std::isfinite(value) && std::isfinite(bound) && std::fabs(value) > bound)
            return value < 0 ? Sign::negative : Sign::positive;
        return sign_of(evaluate(p_, x));
    }

  private:
    const Polynomial& p_;
    std::array<long double, COEFFICIENT_SLOTS> magnitudes_{};
    long double relative_bound_;
};

}  // namespace

ScanRange scan_range(const World& w, const Settings& s) {
    ScanRange range;
    range.start = int32_t(std::trunc(w.xmin)) * s.x_factor;
    const int32_t end = int32_t(std::trunc(w.xmax)) * s.x_factor;
    range.steps = 100 * (int64_t(std::abs(range.start)) + end) - range.start;
    return range;
}

RootSearch find_roots_straightforward(const Polynomial& p, ScanRange range, Interrupt& interrupt) {
    RootSearch search;
    long double x = range.start;
    for (int64_t k = 0; k < range.steps; ++k) {
        const long double next = x + SCAN_STEP;
        const std::optional<Outcome> outcome = sign_test(p, x, next, interrupt);
        if (!outcome) {
            search.cancelled = true;
            break;
        }
        if (!take_outcome(search, p, x, next, *outcome, interrupt)) break;
        x = next;
    }
    return search;
}

namespace {

// The scan from x on for steps steps, each point's sign found once: p(v) of one
// step is p(u) of the next.
RootSearch fast_scan(const Polynomial& p, long double x, int64_t steps, Interrupt& interrupt) {
    RootSearch search;
    const FastSign fast(p);
    auto sign_at = [&](long double at) -> std::optional<Sign> {
        if (interrupt.cancelled()) return std::nullopt;
        return fast.at(at);
    };
    std::optional<Sign> at_x;
    if (steps > 0 && !(at_x = sign_at(x))) search.cancelled = true;
    for (int64_t k = 0; k < steps && !search.cancelled; ++k) {
        const long double next = x + SCAN_STEP;
        std::optional<Sign> at_next;
        if (*at_x != Sign::zero && !(at_next = sign_at(next))) {
            search.cancelled = true;
            break;
        }
        const Outcome outcome =
            *at_x == Sign::zero ? Outcome::zero_at_u : outcome_of(*at_x, *at_next);
        if (!take_outcome(search, p, x, next, outcome, interrupt)) break;
        if (!at_next && !(at_next = sign_at(next))) search.cancelled = true;
        x = next;
        at_x = at_next;
    }
    return search;
}

// Below this many steps a second thread gains nothing.
constexpr int64_t STEPS_FOR_TWO_CORES = 200000;

}  // namespace

RootSearch find_roots(const Polynomial& p, ScanRange range, Interrupt& interrupt) {
    if (range.steps < STEPS_FOR_TWO_CORES || std::thread::hardware_concurrency() < 2)
        return fast_scan(p, range.start, range.steps, interrupt);
    // The second half runs on another core from the point the additions of the
    // first half lead to; its roots follow the first half's.
    const int64_t half = range.steps / 2;
    RootSearch search, second;
    auto first_half = [&](Interrupt& in) {
        search = fast_scan(p, range.start, half, in);
        return !search.cancelled && search.roots.size() < ROOT_LIST_SIZE;
    };
    auto second_half = [&](Interrupt& in) {
        long double x = range.start;
        for (int64_t k = 0; k < half; ++k) x += SCAN_STEP;
        second = fast_scan(p, x, range.steps - half, in);
        return !second.cancelled;
    };
    if (!on_two_cores(first_half, second_half, interrupt)) {
        // A full first half ends the search; anything else was a cancel.
        if (search.roots.size() < ROOT_LIST_SIZE) search.cancelled = true;
        return search;
    }
    for (long double root : second.roots)
        if (!append(search, root)) break;
    return search;
}

}  // namespace graph
