// Families 5 (Parabola) and 6 (Function of the n-th degree): one implementation;
// the quadratic flag picks the closed forms of items 3, 5 and 11.
#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "graph/family.h"
#include "graph/family_run.h"
#include "graph/real_roots.h"
#include "graph/text.h"

namespace graph {

namespace {

const Polynomial& poly(const FamilyRun& run) {
    return run.coefficients;
}

long double coefficient(const FamilyRun& run, int j) {
    return poly(run).c[std::size_t(j)];
}

// The last three terms, as the names and answers show them after "...".
std::string last_terms(const FamilyRun& run) {
    const int n = poly(run).degree;
    if (n == 0) return format("%+Lg", coefficient(run, 0));
    if (n == 1) return format("%+Lgx%+Lg", coefficient(run, 0), coefficient(run, 1));
    return format("%+Lgx\xFD%+Lgx%+Lg", coefficient(run, n - 2), coefficient(run, n - 1),
                  coefficient(run, n));
}

bool enter_parabola(FamilyRun& run) {
    run.coefficients.degree = 2;
    run.quadratic = true;
    return coefficient_entry(run.ui, 3, run.family.form, run.coefficients);
}

bool enter_nth_degree(FamilyRun& run) {
    const DialogResult degree = graph_dialog(run.ui, run.settings, DialogKey::degree);
    if (degree.answer < 0) return false;
    run.coefficients.degree = degree.answer;
    run.quadratic = degree.answer == 2;
    return coefficient_entry(run.ui, degree.answer + 1, run.family.form, run.coefficients);
}

std::string label(const FamilyRun& run, char name) {
    return format("%c(x) = ... ", name) + last_terms(run);
}

// Partial sums kept in 32 bits, each power in 64.
float sample(const FamilyRun& run, long double x) {
    const Polynomial& p = poly(run);
    float sum = 0;
    for (int j = 0; j < p.degree; ++j)
        sum = float(sum + p.c[j] * std::pow(double(x), double(p.degree - j)));
    return float(sum + p.c[p.degree]);
}

void value_at(FamilyRun& run) {
    answer_values(run, DialogKey::x_value, [&](long double x) {
        return Answer{"... " + last_terms(run) + format("  ---> y = %Lg", evaluate(poly(run), x))};
    });
}

void solve_quadratic(FamilyRun& run) {
    const std::optional<long double> y = ask_value(run.ui, run.settings, DialogKey::y_value);
    if (!y) return;
    const long double a = coefficient(run, 0), b = coefficient(run, 1), c = coefficient(run, 2);
    if (a == 0) {
        run.ui.message(DIVISION_BY_ZERO);
        return;
    }
    const auto roots = quadratic_roots(a, b, c - *y);
    if (!roots) {
        run.ui.message("ERROR  :Discriminant Negative");
        return;
    }
    run.ui.message(format("%Lg = %Lgx\xFD%+Lgx%+Lg ---> x = %0.17Lg OR x = %0.17Lg", *y, a, b, c,
                          roots->first, roots->second));
}

void solve_numerically(FamilyRun& run) {
    for (;;) {
        const std::optional<long double> y = ask_value(run.ui, run.settings, DialogKey::y_value);
        if (!y) return;
        Polynomial shifted = poly(run);
        shifted.c[std::size_t(shifted.degree)] -= *y;
        std::optional<RootSearch> search = search_roots(run, shifted);
        // A cancelled search lists nothing, so it is no cache of the roots.
        run.roots_cached = search && *y == 0;
        if (!search) return;
        run.roots = *search;
        if (search->roots.empty()) {
            show_info(run, {"No Real Roots !"});
            return;
        }
        std::vector<std::string> lines;
        for (long double root : search->roots) lines.push_back(format("x = %0.17Lg ", root));
        if (!show_info(run, lines)) return;
    }
}

void solve_for_x(FamilyRun& run) {
    if (run.quadratic)
        solve_quadratic(run);
    else
        solve_numerically(run);
}

void add_quadratic_numbers(const FamilyRun& run, std::vector<std::string>& lines) {
    const long double a = coefficient(run, 0), b = coefficient(run, 1), c = coefficient(run, 2);
    if (const auto roots = quadratic_roots(a, b, c)) {
        lines.push_back(format("X-Intercepts                  :%0.17Lg  AND  %0.17Lg", roots->first,
                               roots->second));
    } else {
        lines.push_back("X-Intercepts                  :Has only Imaginary Roots");
    }
    lines.push_back(std::string("Maximum/Minimum Turning Point  :") +
                    (a > 0 ? "Minimum" : "Maximum"));
    const long double xv = (-1 * b) / (2 * a);
    lines.push_back(format("Axis of Symmetry              :x = %0.17Lg", xv));
    lines.push_back(format("Turningpoint                  :(%0.17Lg;%0.17Lg)", xv,
                           accurate_value(poly(run), xv)));
}

void add_intercepts(FamilyRun& run, std::vector<std::string>& lines) {
    if (!run.roots_cached) {
        std::optional<RootSearch> search = search_roots(run, poly(run));
        run.roots = search ? *search : RootSearch{};  // a cancelled search found none
        run.roots_cached = true;
    }
    // The "~" line stays inside the info box.
    const std::size_t listed =
        std::min(run.roots.roots.size(), std::size_t(INFO_BOX_LINES - int(lines.size()) - 1));
    if (listed == 0) lines.push_back("");
    for (std::size_t i = 0; i < listed; ++i)
        lines.push_back(format(i == 0 ? "X-Intercepts                  :%0.17Lg "
                                      : "                             :%0.17Lg ",
                               run.roots.roots[i]));
    lines.push_back(std::string("    ~                        :") +
                    (coefficient(run, 0) >= 0 ? "YES" : "NO"));
}

void important_numbers(FamilyRun& run) {
    if (coefficient(run, 0) == 0) {
        run.ui.message(DIVISION_BY_ZERO);
        return;
    }
    std::vector<std::string> lines = {
        "         X-th DEGREE         :F(x) = ..." + last_terms(run),
        format("Y-Intercept                   :%Lg", coefficient(run, poly(run).degree)), ""};
    if (run.quadratic)
        add_quadratic_numbers(run, lines);
    else
        add_intercepts(run, lines);
    show_info(run, lines);
}

// 4a (F(F(x)) - x) for F(x) = ax^2 + bx + c.
Polynomial composed_quartic(long double a, long double b, long double c) {
    Polynomial q;
    q.degree = 4;
    q.c[0] = 4 * a * a * a * a;
    q.c[1] = 8 * a * a * a * b;
    q.c[2] = 4 * a * a * b + 8 * a * a * a * c + 4 * a * a * b * b;
    q.c[3] = 4 * a * b * b + 8 * a * a * b * c - 4 * a;
    q.c[4] = 4 * a * b * c + 4 * a * a * c * c + 4 * a * c;
    return q;
}

void graph_and_inverse(FamilyRun& run) {
    if (!run.quadratic) {
        run.ui.busy_open(BUSY_COMPUTING);
        run.ui.busy_close();
        return;
    }
    const long double a = coefficient(run, 0), b = coefficient(run, 1), c = coefficient(run, 2);
    // With a = 0 the quartic is all zeros and every scan point would be a root.
    if (a == 0) {
        run.ui.message(DIVISION_BY_ZERO);
        return;
    }
    const std::optional<RootSearch> search = search_roots(run, composed_quartic(a, b, c));
    run.roots_cached = false;
    if (!search) return;
    std::vector<std::string> lines = {"                     GRAPH & INVERSE"};
    for (long double r : search->roots)
        lines.push_back(
            format("F(x) =  F'(x) :(%0.17Lg;%0.17Lg)", r, accurate_value(poly(run), r)));
    if (search->roots.empty()) lines.push_back("F(x) <> F'(x)");
    show_info(run, lines);
}

}  // namespace

const Family PARABOLA = {
    5,
    {" GRAPHIC EQUATIONS  :Quadratic Trinomial", "y = ax\xFD + bx + c"},
    enter_parabola,
    label,
    plain_inverse_label,
    sample,
    value_at,
    solve_for_x,
    important_numbers,
    graph_and_inverse,
};

const Family NTH_DEGREE = {
    6,
    {" GRAPHIC EQUATIONS  :N-th Degree", "y = ax\xFC + bx(\xFC-1) + ... + fx\xFD + gx + h"},
    enter_nth_degree,
    label,
    plain_inverse_label,
    sample,
    value_at,
    solve_for_x,
    important_numbers,
    graph_and_inverse,
};

}  // namespace graph
