// Family 1: the straight line y = ax + b.
#include <string>

#include "graph/family.h"
#include "graph/family_run.h"
#include "graph/text.h"

namespace graph {

namespace {

long double a_of(const FamilyRun& run) {
    return run.coefficients.c[0];
}
long double b_of(const FamilyRun& run) {
    return run.coefficients.c[1];
}

bool enter(FamilyRun& run) {
    return coefficient_entry(run.ui, 2, run.family.form, run.coefficients);
}

std::string label(const FamilyRun& run, char name) {
    return format("%c(x) = %Lgx %+Lg", name, a_of(run), b_of(run));
}

float sample(const FamilyRun& run, long double x) {
    return float(a_of(run) * x + b_of(run));
}

void value_at(FamilyRun& run) {
    const long double a = a_of(run), b = b_of(run);
    answer_values(run, DialogKey::x_value, [&](long double x) {
        return Answer{format("%Lg(%Lg) %+Lg ---> y = %Lg", a, x, b, a * x + b)};
    });
}

void solve_for_x(FamilyRun& run) {
    const long double a = a_of(run), b = b_of(run);
    if (a == 0) {
        run.ui.message(DIVISION_BY_ZERO);
        return;
    }
    answer_values(run, DialogKey::y_value, [&](long double y) {
        return Answer{format("%Lg = %Lgx %+Lg --> x = %Lg", y, a, b, (y - b) / a)};
    });
}

void important_numbers(FamilyRun& run) {
    const long double a = a_of(run), b = b_of(run);
    if (a == 0) {
        run.ui.message(DIVISION_BY_ZERO);
        return;
    }
    show_info(run, {format("      STRAIGHT LINE       :F(x) = %Lgx %+Lg", a, b),
                    format("Y-Intercept                :%Lg", b),
                    format("X-Intercept                :%Lg", (-1 * b) / a)});
}

void graph_and_inverse(FamilyRun& run) {
    const long double a = a_of(run), b = b_of(run);
    std::vector<std::string> lines = {std::string(GRAPH_AND_INVERSE_TITLE)};
    if (a == 1 && b != 0) {
        // A line parallel to its inverse never meets it.
        lines.push_back("F(x) <> F'(x)");
    } else if (a * a == 1) {
        lines.push_back("F(x) = F'(x) :INFINITE;INFINITE");
    } else {
        const long double x = (-b * (a + 1)) / (a * a - 1);
        lines.push_back(format("F(x) = F'(x) :(%Lg;%Lg)", x, a * x + b));
    }
    show_info(run, lines);
}

}  // namespace

const Family STRAIGHT_LINE = {
    1,
    {" GRAPHIC EQUATIONS  :Straight Line", "y = ax + b"},
    enter,
    label,
    plain_inverse_label,
    sample,
    value_at,
    solve_for_x,
    important_numbers,
    graph_and_inverse,
};

}  // namespace graph
