// The root finder: known roots, the grid cases, the refinement's digits, and the
// fast scan against the straightforward one.
#include "graph/roots.h"

#include <gtest/gtest.h>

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
    p.degree = int(coefficients.size()) - 1;
    int j = 0;
    for (long double c : coefficients) p.c[std::size_t(j++)] = c;
    return p;
}

ScanRange range_at(int x_factor) {
    Settings s;
    s.x_factor = int16_t(x_factor);
    return scan_range(World{}, s);
}

std::vector<long double> roots_of(const Polynomial& p, int x_factor = 1) {
    NoInterrupt none;
    const RootSearch search = find_roots(p, range_at(x_factor), none);
    EXPECT_FALSE(search.cancelled);
    return search.roots;
}

std::string shown(long double v) {
    char text[64];
    std::snprintf(text, sizeof text, "%0.17Lg", v);
    return text;
}

TEST(ScanRangeTest, CoversTheXRangeInHundredthsFromItsStart) {
    EXPECT_EQ(range_at(1).start, -16);
    EXPECT_EQ(range_at(1).steps, 3216);
    EXPECT_EQ(range_at(10000).start, -160000);
    EXPECT_EQ(range_at(10000).steps, 32160000);
}

TEST(RootFinderTest, RefinesEachRootFromThePolynomialAsGiven) {
    // Monic and not: the same roots, each to 8 decimals.
    for (const Polynomial& p : {poly({1, 0, -2, 0}), poly({2, 0, -4, 0})}) {
        const auto roots = roots_of(p);
        ASSERT_EQ(roots.size(), 3u);
        EXPECT_NEAR(double(roots[0]), -1.41421356, 1e-9) << shown(roots[0]);
        EXPECT_NEAR(double(roots[1]), 0, 1e-8) << shown(roots[1]);
        EXPECT_NEAR(double(roots[2]), 1.41421356, 1e-9) << shown(roots[2]);
    }
}

TEST(RootFinderTest, WholeRootsAreExactOnBothSidesOfZero) {
    EXPECT_EQ(roots_of(poly({1, 3})), std::vector<long double>{-3});
    EXPECT_EQ(roots_of(poly({1, -3})), std::vector<long double>{3});
    EXPECT_EQ(roots_of(poly({1, 0, -4})), (std::vector<long double>{-2, 2}));
}

TEST(RootFinderTest, ARootOnAScanPointIsListedOnce) {
    EXPECT_EQ(roots_of(poly({1, 15.99L})), std::vector<long double>{-15.99L});
}

TEST(RootFinderTest, RefinementStopsAtAZeroDigit) {
    const auto roots = roots_of(poly({1, -1.20304L}));
    ASSERT_EQ(roots.size(), 1u);
    EXPECT_NEAR(double(roots[0]), 1.203, 1e-12) << shown(roots[0]);
}

TEST(RootFinderTest, NoRootsOrOutsideTheRange) {
    EXPECT_TRUE(roots_of(poly({1, 0, 1})).empty());
    EXPECT_TRUE(roots_of(poly({1, -20})).empty());
    EXPECT_EQ(roots_of(poly({1, -20}), 2), std::vector<long double>{20});
}

TEST(RootFinderTest, AZeroPolynomialFillsTheListAndStops) {
    const auto roots = roots_of(poly({0}));
    ASSERT_EQ(roots.size(), std::size_t(ROOT_LIST_SIZE));
    EXPECT_EQ(roots.front(), -16);
    for (std::size_t i = 1; i < roots.size(); ++i) EXPECT_NE(roots[i], roots[i - 1]);
}

class CancelAfter : public Interrupt {
  public:
    explicit CancelAfter(long long calls) : left_(calls) {}
    bool cancelled() override { return left_-- <= 0; }

  private:
    long long left_;
};

TEST(RootFinderTest, ACancelEndsTheSearchInTheScanAndInARefinement) {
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
    for (const Polynomial& p : {poly({1, -8}), poly({1, -8.005L}), poly({1, 0, -2, 0}),
                                poly({1, -1005, 5000, 24000}), poly({1, 0, -64})}) {
        NoInterrupt a, b;
        const RootSearch fast = find_roots(p, range_at(100), a);
        const RootSearch straight = find_roots_straightforward(p, range_at(100), b);
        EXPECT_EQ(fast.roots, straight.roots);
        EXPECT_FALSE(fast.cancelled);
    }
    EXPECT_EQ(roots_of(poly({1, -8}), 100), std::vector<long double>{8});
    // A list filled in the first half stops there.
    EXPECT_EQ(roots_of(poly({0}), 100).size(), std::size_t(ROOT_LIST_SIZE));
    EXPECT_EQ(roots_of(poly({0}), 100).front(), -1600);
}

}  // namespace
}  // namespace graph
