// Family 3: the exponential y = a^x for a >= 0 and y = -(|a|^x) for a < 0. The
// entry keeps |a| and the sign apart.
#include <cmath>
#include <string>

#include "graph/family.h"
#include "graph/family_run.h"
#include "graph/text.h"

namespace graph {

namespace {

// |a|
long double base_of(const FamilyRun& run) {
    return run.coefficients.c[0];
}

bool negative(const FamilyRun& run) {
    return run.sign < 0;
}

bool enter(FamilyRun& run) {
    if (!coefficient_entry(run.ui, 1, run.family.form, run.coefficients)) return false;
    long double& a = run.coefficients.c[0];
    run.sign = a >= 0 ? 1 : -1;
    a = std::fabs(a);
    return true;
}

// "2ⁿ" (character FCh) or its negative form.
std::string label(const FamilyRun& run, char name) {
    return format(negative(run) ? "%c(x) = -(%Lg\xFC)" : "%c(x) = %Lg\xFC", name, base_of(run));
}

std::string inverse_label(const FamilyRun& run, char name) {
    return format(negative(run) ? "%c'(x) = -(Log(%Lg)x)" : "%c'(x) = Log(%Lg)x", name,
                  base_of(run));
}

// The curve drawn: s |a|^x.
long double value(const FamilyRun& run, long double x) {
    return run.sign * std::pow(base_of(run), x);
}

float sample(const FamilyRun& run, long double x) {
    return float(value(run, x));
}

// The answers carry the sign of the curve drawn.
void value_at(FamilyRun& run) {
    const long double a = base_of(run);
    answer_values(run, DialogKey::x_value, [&](long double x) {
        return Answer{format("%Lg^%Lg ---> y = %Lg", a, x, value(run, x))};
    });
}

// A y of the other sign than the curve's, or the base 1, has no logarithm to
// give: the answer is what the floating-point division gives.
void solve_for_x(FamilyRun& run) {
    const long double a = base_of(run);
    if (a == 0) {
        run.ui.message(DIVISION_BY_ZERO);
        return;
    }
    answer_values(run, DialogKey::y_value, [&](long double y) {
        return Answer{
            format("%Lg = %Lg\xFC ---> x = %Lg", y, a, std::log10(run.sign * y) / std::log10(a))};
    });
}

void important_numbers(FamilyRun& run) {
    show_info(run, {"       EXPONENTIAL GRAPH  :" + label(run, 'F'),
                    format("Y-Intercept                :%Lg", value(run, 0)),
                    "X-Intercept                :Undefined"});
}

void graph_and_inverse(FamilyRun& run) {
    show_info(run, {std::string(GRAPH_AND_INVERSE_TITLE), "F(x) ?? F'(x)",
                    "  (Working on this one. . .)"});
}

}  // namespace

const Family EXPONENTIAL = {
    3,
    {" GRAPHIC EQUATIONS  :Exponential", "(If a >= 0) y = a\xFC / (If a < 0) y = -(a\xFC)"},
    enter,
    label,
    inverse_label,
    sample,
    value_at,
    solve_for_x,
    important_numbers,
    graph_and_inverse,
};

}  // namespace graph
