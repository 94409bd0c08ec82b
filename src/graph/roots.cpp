#include "graph/roots.h"

#include <algorithm>
#include <array>
#include <cfloat>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <thread>
#include <vector>

#include "graph/real_roots.h"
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

// What each step's outcome is resolved against: the polynomial and its real
// roots over the scan range, found once before the scan.
struct RootContext {
    const Polynomial& polynomial;
    std::vector<RealRoot> real;
};

long double scan_end(ScanRange range) {
    return range.start + range.steps * SCAN_STEP;
}

RootContext context_for(const Polynomial& p, ScanRange range) {
    return {p, real_roots(p, range.start, scan_end(range))};
}

// The scan's list in increasing order, each root once, with the roots where the
// curve touches zero without crossing, which no sign change shows.
void finish(RootSearch& search, const RootContext& context) {
    if (search.cancelled) return;
    for (const RealRoot& root : context.real)
        if (root.touching) search.roots.push_back(root.x);
    std::sort(search.roots.begin(), search.roots.end());
    search.roots.erase(std::unique(search.roots.begin(), search.roots.end()), search.roots.end());
    if (search.roots.size() > ROOT_LIST_SIZE) search.roots.resize(ROOT_LIST_SIZE);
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

// The end of the step nearer zero just short of a whole number that is a root:
// the sign change the evaluation's error moved one step away from it.
std::optional<long double> whole_root_beyond(const Polynomial& p, long double x, long double next) {
    const long double r0 = x < 0 ? next : x;
    const long double magnitude = std::fabs(r0);
    const long double whole = std::trunc(magnitude);
    if (float(magnitude - whole) != 0.99f) return std::nullopt;
    const long double candidate = std::copysign(whole + 1, r0);
    if (evaluate(p, candidate) != 0) return std::nullopt;
    return candidate;
}

// The real root nearest the stretch [low, high], when it is at most a step away.
std::optional<long double> root_near(const RootContext& context, long double low,
                                     long double high) {
    std::optional<long double> nearest;
    long double distance = SCAN_STEP;
    for (const RealRoot& root : context.real) {
        const long double d = root.x < low ? low - root.x : root.x > high ? root.x - high : 0;
        if (d <= distance) {
            distance = d;
            nearest = root.x;
        }
    }
    return nearest;
}

// Where the roots cannot be told apart beforehand: the bracket halved on the
// signs the scan sees.
long double halved(const Polynomial& p, long double x, long double next) {
    const bool negative_at_x = evaluate(p, x) < 0;
    for (;;) {
        const long double middle = x + (next - x) / 2;
        if (middle <= x || middle >= next) return x;
        const long double value = evaluate(p, middle);
        if (value == 0) return middle;
        ((value < 0) == negative_at_x ? x : next) = middle;
    }
}

// The roots a sign change in the step from x to next stands for: a whole root
// exactly, otherwise each real root inside the step, or the one the evaluation's
// error shifted the change away from.
bool take_sign_change(RootSearch& search, const RootContext& context, long double x,
                      long double next) {
    const Polynomial& p = context.polynomial;
    std::optional<long double> whole = whole_root_in(p, x, next);
    if (!whole) whole = whole_root_beyond(p, x, next);
    if (whole) return append(search, *whole);
    bool any = false;
    for (const RealRoot& root : context.real)
        if (root.x >= x && root.x <= next) {
            any = true;
            if (!append(search, root.x)) return false;
        }
    if (any) return true;
    const std::optional<long double> near = root_near(context, x, next);
    return append(search, near ? *near : halved(p, x, next));
}

// A scan point where the polynomial evaluates to 0: the real root there, or the
// point as printed.
bool take_zero(RootSearch& search, const RootContext& context, long double at) {
    const std::optional<long double> near = root_near(context, at, at);
    return append(search, near ? *near : as_printed(at));
}

// Lists what one step's outcome finds; false when the list is full.
bool take_outcome(RootSearch& search, const RootContext& context, long double x, long double next,
                  Outcome outcome) {
    switch (outcome) {
        case Outcome::zero_at_u:
            return take_zero(search, context, x);
        case Outcome::zero_at_v:
            return take_zero(search, context, next);
        case Outcome::sign_change:
            return take_sign_change(search, context, x, next);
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
    const RootContext context = context_for(p, range);
    RootSearch search;
    long double x = range.start;
    for (int64_t k = 0; k < range.steps; ++k) {
        const long double next = x + SCAN_STEP;
        const std::optional<Outcome> outcome = sign_test(p, x, next, interrupt);
        if (!outcome) {
            search.cancelled = true;
            break;
        }
        if (!take_outcome(search, context, x, next, *outcome)) break;
        x = next;
    }
    finish(search, context);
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
RootSearch fast_scan(const RootContext& context, long double x, int64_t steps,
                     Interrupt& interrupt) {
    RootSearch search;
    ScanPoints points(context.polynomial, x);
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
            !take_outcome(search, context, points.here(), points.ahead(), outcome))
            break;
        if (!ahead_asked && !asked()) search.cancelled = true;
    }
    return search;
}

// Below this many steps a second thread gains nothing.
constexpr int64_t STEPS_FOR_TWO_CORES = 200000;

RootSearch two_core_scan(const RootContext& context, ScanRange range, Interrupt& interrupt) {
    if (range.steps < STEPS_FOR_TWO_CORES || usable_processors() < 2)
        return fast_scan(context, range.start, range.steps, interrupt);
    // The second half runs on another core from the point the additions of the
    // first half lead to; its roots follow the first half's.
    const int64_t half = range.steps / 2;
    RootSearch search, second;
    auto first_half = [&](Interrupt& in) {
        search = fast_scan(context, range.start, half, in);
        return !search.cancelled && search.roots.size() < ROOT_LIST_SIZE;
    };
    auto second_half = [&](Interrupt& in) {
        long double x = range.start;
        for (int64_t k = 0; k < half; ++k) x += SCAN_STEP;
        second = fast_scan(context, x, range.steps - half, in);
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

}  // namespace

RootSearch find_roots(const Polynomial& p, ScanRange range, Interrupt& interrupt) {
    const RootContext context = context_for(p, range);
    RootSearch search = two_core_scan(context, range, interrupt);
    finish(search, context);
    return search;
}

}  // namespace graph
