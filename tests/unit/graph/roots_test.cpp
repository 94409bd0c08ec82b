// The root finder: known roots, the grid cases, roots to the last bit against
// MPFR, and the fast scan against the straightforward one.
#include "graph/roots.h"

#include <gtest/gtest.h>
#include <mpfr.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <random>
#include <string>
#include <vector>

namespace graph {
namespace {

// From the leading coefficient down to the constant.
Polynomial poly(std::initializer_list<long double> coefficients) {
    Polynomial p;
    // The degree is one less than the number of coefficients, zeros included: {1, 0, -2, 0} is
    // degree 3. An empty list would give -1, so at least the constant is needed.
    p.degree = int(coefficients.size()) - 1;
    int j = 0;
    // c[0] holds the leading coefficient and c[degree] the constant.
    for (long double c : coefficients) p.c[std::size_t(j++)] = c;
    return p;
}

ScanRange range_at(int x_factor) {
    Settings s;
    // The factor is stored in 16 bits, so a test must not ask for more than 32767.
    s.x_factor = int16_t(x_factor);
    return scan_range(World{}, s);
}

std::vector<long double> roots_of(const Polynomial& p, int x_factor = 1) {
    NoInterrupt none;
    const RootSearch search = find_roots(p, range_at(x_factor), none);
    // A failure here is reported but does not stop the test; the roots found so far are still
    // returned.
    EXPECT_FALSE(search.cancelled);
    return search.roots;
}

std::string shown(long double v) {
    char text[64];
    // 17 significant digits make a failed comparison readable, but a long double can differ beyond
    // them.
    std::snprintf(text, sizeof text, "%0.17Lg", v);
    return text;
}

TEST(ScanRangeTest, CoversTheXRangeInHundredthsFromItsStart) {
    EXPECT_EQ(range_at(1).start, -16);
    // 3216 steps of 0.01 span 32.16, so the scan runs from -16 to 16.16. The factor scales both
    // ends while the step stays 0.01, hence 10000 times as many steps below.
    EXPECT_EQ(range_at(1).steps, 3216);
    EXPECT_EQ(range_at(10000).start, -160000);
    EXPECT_EQ(range_at(10000).steps, 32160000);
}

TEST(RootFinderTest, MonicOrNotTheRootsAreTheNearestNumbers) {
    // sqrtl is correctly rounded: the 80-bit number nearest the square root of 2.
    const long double root_2 = std::sqrt(2.0L);
    for (const Polynomial& p : {poly({1, 0, -2, 0}), poly({2, 0, -4, 0})})
        EXPECT_EQ(roots_of(p), (std::vector<long double>{-root_2, 0, root_2}));
}

TEST(RootFinderTest, WholeRootsAreExactOnBothSidesOfZero) {
    // Compared exactly: a whole root must not pick up rounding from the steps that lead to it.
    EXPECT_EQ(roots_of(poly({1, 3})), std::vector<long double>{-3});
    EXPECT_EQ(roots_of(poly({1, -3})), std::vector<long double>{3});
    EXPECT_EQ(roots_of(poly({1, 0, -4})), (std::vector<long double>{-2, 2}));
}

TEST(RootFinderTest, ARootOnAScanPointIsListedOnce) {
    // -15.99 is the first point after the start and so the end of one interval and the beginning
    // of the next; it must not be reported by both.
    EXPECT_EQ(roots_of(poly({1, 15.99L})), std::vector<long double>{-15.99L});
}

TEST(RootFinderTest, ARootIsTheNumberNearestIt) {
    EXPECT_EQ(roots_of(poly({1, -1.20304L})), std::vector<long double>{1.20304L});
    EXPECT_EQ(roots_of(poly({1, -0.5L})), std::vector<long double>{0.5L});
    EXPECT_EQ(roots_of(poly({2, 3})), std::vector<long double>{-1.5L});
}

// A root (p + q sqrt(r)) / s, and how many times it is one.
struct KnownRoot {
    long p, q, r, s;
    int multiplicity = 1;
};

// Integer coefficients, leading first.
using Integers = std::vector<long double>;

Integers times(const Integers& u, const Integers& v) {
    Integers w(u.size() + v.size() - 1, 0);
    for (std::size_t i = 0; i < u.size(); ++i)
        for (std::size_t j = 0; j < v.size(); ++j) w[i + j] += u[i] * v[j];
    return w;
}

// The product of the roots' factors: s x - p, or s^2 x^2 - 2ps x + p^2 - q^2 r
// for a root and its conjugate (listed once, with q > 0).
Polynomial with_roots(const std::vector<KnownRoot>& roots) {
    Integers product = {1};
    for (const KnownRoot& k : roots) {
        using L = long double;
        const Integers factor =
            k.q == 0 ? Integers{L(k.s), L(-k.p)}
                     : Integers{L(k.s * k.s), L(-2 * k.p * k.s), L(k.p * k.p - k.q * k.q * k.r)};
        for (int m = 0; m < k.multiplicity; ++m) product = times(product, factor);
    }
    Polynomial p;
    p.degree = int(product.size()) - 1;
    for (std::size_t j = 0; j < product.size(); ++j) p.c[j] = product[j];
    return p;
}

// Each root to the 80-bit number nearest it, worked out by MPFR at 256 bits.
std::vector<long double> true_roots(const std::vector<KnownRoot>& roots) {
    std::vector<long double> values;
    mpfr_t v;
    mpfr_init2(v, 256);
    for (const KnownRoot& k : roots)
        for (long sign : {-1L, 1L}) {
            if (k.q == 0 && sign < 0) continue;
            mpfr_set_si(v, k.r, MPFR_RNDN);
            mpfr_sqrt(v, v, MPFR_RNDN);
            mpfr_mul_si(v, v, sign * k.q, MPFR_RNDN);
            mpfr_add_si(v, v, k.p, MPFR_RNDN);
            mpfr_div_si(v, v, k.s, MPFR_RNDN);
            values.push_back(mpfr_get_ld(v, MPFR_RNDN));
        }
    mpfr_clear(v);
    std::sort(values.begin(), values.end());
    return values;
}

// How many 80-bit numbers lie from truth to value.
long double ulps_apart(long double value, long double truth) {
    if (value == truth) return 0;
    const long double ulp = std::nextafter(std::fabs(truth), HUGE_VALL) - std::fabs(truth);
    return std::fabs(value - truth) / ulp;
}

struct RootCase {
    const char* name;
    std::vector<KnownRoot> roots;
    bool widest = false;  // also at the X factor 10000, whose scan is long
};

void PrintTo(const RootCase& c, std::ostream* os) {
    *os << c.name;
}

const std::vector<RootCase> ROOT_CASES = {
    {"(x+2)^3", {{-2, 0, 0, 1, 3}}, true},
    {"(x+13)^3", {{-13, 0, 0, 1, 3}}},
    {"(x+9)^3", {{-9, 0, 0, 1, 3}}},
    {"(x+10)^2(x+5)", {{-10, 0, 0, 1, 2}, {-5, 0, 0, 1}}},
    {"(x+4)^2(x-1)", {{-4, 0, 0, 1, 2}, {1, 0, 0, 1}}},
    {"(x-1)^2(x+2) touches at 1", {{1, 0, 0, 1, 2}, {-2, 0, 0, 1}}, true},
    {"(x+1)^5", {{-1, 0, 0, 1, 5}}},
    {"(x-3)^4(x+7)^2 touches twice", {{3, 0, 0, 1, 4}, {-7, 0, 0, 1, 2}}},
    {"(2x-3)^3(2x+1)^2", {{3, 0, 0, 2, 3}, {-1, 0, 0, 2, 2}}},
    {"2x+3", {{-3, 0, 0, 2}}},
    {"x^2-x-3", {{1, 1, 13, 2}}, true},
    {"x^3-2x", {{0, 0, 0, 1}, {0, 1, 2, 1}}},
    {"(x^2-2)^2 touches at both", {{0, 1, 2, 1, 2}}, true},
    {"(x^2-3)^3(x+11)", {{0, 1, 3, 1, 3}, {-11, 0, 0, 1}}},
    {"(5x+7)(x^2+2x-4)", {{-7, 0, 0, 5}, {-1, 1, 5, 1}}},
};

class RootTableTest : public testing::TestWithParam<RootCase> {};

// Each root in the range, once, in increasing order, within a few units in the
// last place of the true root, at the X factors 1 and 100, and some at 10000; and
// the fast and the straightforward scans agree bit for bit.
TEST_P(RootTableTest, EachRootIsTheTrueRootToTheLastBits) {
    const RootCase& c = GetParam();
    const Polynomial p = with_roots(c.roots);
    const std::vector<long double> truth = true_roots(c.roots);
    for (int x_factor : {1, 100, 10000}) {
        if (x_factor == 10000 && !c.widest) continue;
        const std::vector<long double> roots = roots_of(p, x_factor);
        ASSERT_EQ(roots.size(), truth.size()) << x_factor << ": " << shown(roots.front());
        for (std::size_t i = 0; i < roots.size(); ++i)
            EXPECT_LE(ulps_apart(roots[i], truth[i]), 4)
                << x_factor << ": " << shown(roots[i]) << " for " << shown(truth[i]);
    }
    NoInterrupt none;
    EXPECT_EQ(find_roots_straightforward(p, range_at(100), none).roots, roots_of(p, 100));
}

INSTANTIATE_TEST_SUITE_P(Polynomials, RootTableTest, testing::ValuesIn(ROOT_CASES));

// Roots far out, only inside the range of the larger factors.
TEST(RootFinderTest, RootsFarOutAtTheLargerFactors) {
    const std::vector<KnownRoot> hundred = {{-1234, 0, 0, 1, 2}, {999, 0, 0, 1, 3}};
    EXPECT_TRUE(roots_of(with_roots(hundred), 1).empty());
    EXPECT_EQ(roots_of(with_roots(hundred), 100), true_roots(hundred));
    const std::vector<KnownRoot> ten_thousand = {{-12345, 0, 0, 1, 2}, {3, 1, 4000000009, 2}};
    const std::vector<long double> truth = true_roots(ten_thousand);
    const std::vector<long double> roots = roots_of(with_roots(ten_thousand), 10000);
    ASSERT_EQ(roots.size(), truth.size());
    for (std::size_t i = 0; i < roots.size(); ++i)
        EXPECT_LE(ulps_apart(roots[i], truth[i]), 4)
            << shown(roots[i]) << " for " << shown(truth[i]);
}

TEST(RootFinderTest, NoRootsOrOutsideTheRange) {
    EXPECT_TRUE(roots_of(poly({1, 0, 1})).empty());
    EXPECT_TRUE(roots_of(poly({1, -20})).empty());
    // 20 lies past 16.16, but X factor 2 stretches the range to 32.32 and brings it in.
    EXPECT_EQ(roots_of(poly({1, -20}), 2), std::vector<long double>{20});
}

TEST(RootFinderTest, AZeroPolynomialFillsTheListAndStops) {
    const auto roots = roots_of(poly({0}));
    // Every scan point is a root here, so the search has to stop at the list's capacity instead of
    // running past it.
    ASSERT_EQ(roots.size(), std::size_t(ROOT_LIST_SIZE));
    EXPECT_EQ(roots.front(), -16);
    for (std::size_t i = 1; i < roots.size(); ++i) EXPECT_NE(roots[i], roots[i - 1]);
}

class CancelAfter : public Interrupt {
  public:
    explicit CancelAfter(long long calls) : left_(calls) {}
    // Answers false for the given number of calls and true from then on, so 0 cancels at the first
    // question.
    bool cancelled() override { return left_-- <= 0; }

  private:
    long long left_;
};

TEST(RootFinderTest, ACancelEndsTheSearch) {
    for (long long calls : {0LL, 100LL, 1450LL, 1700LL}) {
        CancelAfter fast_cancel(calls), straight_cancel(calls);
        EXPECT_TRUE(find_roots(poly({1, 0, -2, 0}), range_at(1), fast_cancel).cancelled) << calls;
        EXPECT_TRUE(
            find_roots_straightforward(poly({1, 0, -2, 0}), range_at(1), straight_cancel).cancelled)
            << calls;
    }
}

// Both scans give the same roots, bit for bit.
TEST(RootFinderTest, FastScanFindsExactlyTheStraightforwardRoots) {
    const std::vector<Polynomial> table = {
        poly({1, 0, -2, 0}),
        poly({2, 0, -4, 0}),
        poly({1, 3}),
        poly({1, -15.99L}),
        poly({5}),
        poly({0}),
        poly({1, -3, 2}),
        poly({1, 0, 0}),        // a double root at 0
        poly({1, -3, 3, -1}),   // (x - 1)^3
        poly({1, 4, 6, 4, 1}),  // (x + 1)^4
        poly({1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, -1}),  // x^20 - 1
        poly({1, -1, -1, 1, 1, -1, 0.5L, 0.25L, -0.125L, 0.0625L, -1e-3L}),
        poly({1e-7L, 0, -3.5L, 2e3L}),
        poly({-3e12L, 7, 0, -1e-9L}),
        poly({1, -0.1L, -2.02L, 0.201L, 0.0101L}),
        poly({1, -55, 1320, -18150, 157773, -902055, 3416930, -8409500, 12753576, -10628640,
              3628800}),  // (x - 1) ... (x - 10)
        // The benchmark's polynomials.
        poly({1, -2, 0, 0, 0, 0, 0, 0, 0, -1, 2}),
        poly({1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, -3, 1}),
        // Values within double's rounding of zero at scan points: roots at 0.01 and 0.02.
        poly({1, -0.03L, 0.0002L}),
        // Coefficients double cannot hold comfortably, and terms that underflow in it.
        poly({1e-300L, 0, -1}),
        poly({1e300L, 0, -1e301L}),
        poly({1e-250L, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1e-250L, -2e-250L}),
        poly({1e4000L, -3e4000L}),
    };
    for (int x_factor : {1, 3}) {
        for (std::size_t i = 0; i < table.size(); ++i) {
            NoInterrupt a, b;
            const RootSearch fast = find_roots(table[i], range_at(x_factor), a);
            const RootSearch straight = find_roots_straightforward(table[i], range_at(x_factor), b);
            ASSERT_EQ(fast.roots.size(), straight.roots.size()) << i << " at " << x_factor;
            for (std::size_t r = 0; r < fast.roots.size(); ++r)
                EXPECT_EQ(shown(fast.roots[r]), shown(straight.roots[r]))
                    << i << " at " << x_factor;
            EXPECT_EQ(fast.roots, straight.roots) << i << " at " << x_factor;
        }
    }
}

// Polynomials whose roots sit on scan points or between them, of every degree,
// scaled over a wide range: the block signs hand every point they cannot tell
// to the exact test, so the roots stay the straightforward ones.
TEST(RootFinderTest, BlockSignsNeverChangeARoot) {
    std::mt19937 random(20270101);
    std::uniform_int_distribution<int> degree_of(1, 12), hundredths(-1500, 1500), exponent(-30, 30);
    for (int i = 0; i < 60; ++i) {
        Polynomial p = poly({1});
        const int degree = degree_of(random);
        for (int d = 0; d < degree; ++d) {
            // Times (x - r): r a hundredth, or a hundredth and a bit.
            const long double r = hundredths(random) / 100.0L + (d % 3 == 2 ? 1e-9L * d : 0);
            p.degree = d + 1;
            for (int j = d + 1; j > 0; --j) p.c[std::size_t(j)] -= r * p.c[std::size_t(j - 1)];
        }
        const long double scale = std::pow(10.0L, (long double)exponent(random));
        for (int j = 0; j <= p.degree; ++j) p.c[std::size_t(j)] *= scale;
        NoInterrupt a, b;
        EXPECT_EQ(find_roots(p, range_at(1), a).roots,
                  find_roots_straightforward(p, range_at(1), b).roots)
            << "polynomial " << i << " of degree " << degree;
    }
}

// From X factor 100 on the second half of the scan runs on a second core; the
// halves meet near x = 8.
TEST(RootFinderTest, BothCoresTogetherFindTheStraightforwardRoots) {
    // At X factor 100 the scan covers -1600 to 1616, whose middle is 8. The roots lie on the seam
    // (8), between the two scan points after it (8.005), and on both sides of it (-8 and 8).
    for (const Polynomial& p : {poly({1, -8}), poly({1, -8.005L}), poly({1, 0, -2, 0}),
                                poly({1, -1005, 5000, 24000}), poly({1, 0, -64})}) {
        NoInterrupt a, b;
        const RootSearch fast = find_roots(p, range_at(100), a);
        const RootSearch straight = find_roots_straightforward(p, range_at(100), b);
        EXPECT_EQ(fast.roots, straight.roots);
        EXPECT_FALSE(fast.cancelled);
    }
    // A root on the seam is found once, not by each half.
    EXPECT_EQ(roots_of(poly({1, -8}), 100), std::vector<long double>{8});
    // A list filled in the first half stops there.
    EXPECT_EQ(roots_of(poly({0}), 100).size(), std::size_t(ROOT_LIST_SIZE));
    // The list starts at the left end of the range, so the first half's roots come first whichever
    // half finishes earlier.
    EXPECT_EQ(roots_of(poly({0}), 100).front(), -1600);
}

}  // namespace
}  // namespace graph
