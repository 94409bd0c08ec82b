#include "graph/roots.h"

#include <algorithm>
#include <array>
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

// The signs of BLOCK scan points at once: Horner's scheme in double precision,
// the points side by side so that the multiply-adds of different points
// overlap. Its bound covers the rounding of the points and coefficients to
// double, every operation and the straightforward value's own error, so a sign
// it gives is the straightforward sign; a point it cannot tell goes to
// FastSign. Coefficients or values outside double's comfortable range leave
// every point to FastSign.
class BlockSigns {
  public:
    static constexpr int BLOCK = 16;

    explicit BlockSigns(const Polynomial& p) : fast_(p), degree_(p.degree) {
        usable_ = true;
        for (int j = 0; j <= p.degree; ++j) {
            const long double m = std::fabs(p.c[j]);
            magnitudes_[j] = m;
            coefficients_[j] = double(p.c[j]);
            if (m != 0 && !(m > RANGE_LOW && m < RANGE_HIGH)) usable_ = false;
        }
        // Double rounding of x and of each coefficient, two roundings a Horner
        // step, the straightforward sum's own: (3n + 16) units, doubled.
        relative_bound_ = 2 * (3 * p.degree + 16) * (DBL_EPSILON / 2);
    }

    Sign one(long double x) const { return fast_.at(x); }

    // signs[k] of xs[k], k < BLOCK, near[k] being xs[k] rounded to double; the
    // points rise from xs[0].
    void find(const long double* xs, const std::array<double, BLOCK>& near, Sign* signs) const {
        const long double bound = usable_ ? bound_for(xs) : NAN;
        if (!(bound < RANGE_HIGH)) {
            for (int k = 0; k < BLOCK; ++k) signs[k] = fast_.at(xs[k]);
            return;
        }
        // Pairs of lanes in vector registers; the unrolled loops keep them there.
        Pairs x, value;
#pragma GCC unroll 8
        for (int k = 0; k < PAIRS; ++k) {
            x[k] = Pair{near[2 * k], near[2 * k + 1]};
            value[k] = Pair{} + coefficients_[0];
        }
        for (int j = 1; j <= degree_; ++j) {
            const double c = coefficients_[j];
#pragma GCC unroll 8
            for (int k = 0; k < PAIRS; ++k) value[k] = value[k] * x[k] + c;
        }
        const double limit = double(bound);
        for (int k = 0; k < BLOCK; ++k) {
            const double v = value[k / 2][k % 2];
            if (v > limit)
                signs[k] = Sign::positive;
            else if (v < -limit)
                signs[k] = Sign::negative;
            else
                signs[k] = fast_.at(xs[k]);
        }
    }

  private:
    using Pair = double __attribute__((vector_size(16)));
    static constexpr int PAIRS = BLOCK / 2;
    using Pairs = std::array<Pair, PAIRS>;
    static constexpr long double RANGE_LOW = 0x1p-900L, RANGE_HIGH = 0x1p900L;

    // The magnitude polynomial grows with |x|: at the block's largest |x| it
    // bounds every point's. Underflow adds at most a smallest subnormal an
    // operation, grown by |x| in the steps after it.
    long double bound_for(const long double* xs) const {
        const long double ax = std::max(std::fabs(xs[0]), std::fabs(xs[BLOCK - 1]));
        long double magnitude = magnitudes_[0], growth = 1;
        for (int j = 1; j <= degree_; ++j) {
            magnitude = magnitude * ax + magnitudes_[j];
            growth = growth * (1 + ax) + 1;
        }
        const long double underflow = 4 * growth * DBL_TRUE_MIN;
        return 2 * (magnitude * relative_bound_ + underflow);
    }

    FastSign fast_;
    int degree_;
    bool usable_;
    std::array<long double, COEFFICIENT_SLOTS> magnitudes_{};
    std::array<double, COEFFICIENT_SLOTS> coefficients_{};
    long double relative_bound_;
};

// The scan points from a start on, each SCAN_STEP after the one before, with
// their signs found a block at a time: entry 0 is the last point of the block
// before, entries 1 to BLOCK the block.
class ScanPoints {
  public:
    ScanPoints(const Polynomial& p, long double start) : block_(p) {
        xs_[0] = start;
        signs_[0] = block_.one(start);
        fill();
    }
    long double here() const { return xs_[at_]; }
    long double ahead() const { return xs_[at_ + 1]; }
    Sign sign_here() const { return signs_[at_]; }
    Sign sign_ahead() const { return signs_[at_ + 1]; }
    void step() {
        if (++at_ < BlockSigns::BLOCK) return;
        xs_[0] = xs_[at_];
        signs_[0] = signs_[at_];
        at_ = 0;
        fill();
    }

  private:
    void fill() {
        std::array<double, BlockSigns::BLOCK> near;
        long double x = xs_[0];
        for (int k = 0; k < BlockSigns::BLOCK; ++k) {
            x += SCAN_STEP;
            xs_[k + 1] = x;
            near[k] = double(x);
        }
        block_.find(&xs_[1], near, &signs_[1]);
    }

    BlockSigns block_;
    std::array<long double, BlockSigns::BLOCK + 1> xs_{};
    std::array<Sign, BlockSigns::BLOCK + 1> signs_{};
    int at_ = 0;
};

// The scan from x on for steps steps, each point's sign found once: p(v) of one
// step is p(u) of the next.
RootSearch fast_scan(const Polynomial& p, long double x, int64_t steps, Interrupt& interrupt) {
    RootSearch search;
    ScanPoints points(p, x);
    // The break check stays where the straightforward scan has it: before the
    // sign of each point is used.
    auto asked = [&] { return !interrupt.cancelled(); };
    if (steps > 0 && !asked()) search.cancelled = true;
    for (int64_t k = 0; k < steps && !search.cancelled; ++k, points.step()) {
        const bool zero_here = points.sign_here() == Sign::zero;
        bool ahead_asked = false;
        if (!zero_here) {
            if (!asked()) {
                search.cancelled = true;
                break;
            }
            ahead_asked = true;
        }
        const Outcome outcome =
            zero_here ? Outcome::zero_at_u : outcome_of(points.sign_here(), points.sign_ahead());
        if (outcome != Outcome::none &&
            !take_outcome(search, p, points.here(), points.ahead(), outcome, interrupt))
            break;
        if (!ahead_asked && !asked()) search.cancelled = true;
    }
    return search;
}

// Below this many steps a second thread gains nothing.
constexpr int64_t STEPS_FOR_TWO_CORES = 200000;

}  // namespace

RootSearch find_roots(const Polynomial& p, ScanRange range, Interrupt& interrupt) {
    if (range.steps < STEPS_FOR_TWO_CORES || usable_processors() < 2)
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
