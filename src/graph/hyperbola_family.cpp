// Family 4: the hyperbola y = a/x.
#include <string>

#include "graph/family.h"
#include "graph/family_run.h"
#include "graph/text.h"

namespace graph {

namespace {

// Lies far outside every plot, so the sample at x = 0 is never drawn.
constexpr long double POLE_SAMPLE = 1e10L;

long double a_of(const FamilyRun& run) {
    return run.coefficients.c[0];
}

bool enter(FamilyRun& run) {
    return coefficient_entry(run.ui, 1, run.family.form, run.coefficients);
}

std::string label(const FamilyRun& run, char name) {
    return format("%c(x) = %Lg/x", name, a_of(run));
}

float sample(const FamilyRun& run, long double x) {
    return float(x == 0 ? POLE_SAMPLE : a_of(run) / x);
}

void value_at(FamilyRun& run) {
    const long double a = a_of(run);
    answer_values(run, DialogKey::x_value, [&](long double x) {
        if (x == 0) return Answer{"ERROR :Division By Zero", true};
        return Answer{format("%Lg/%Lg ---> y = %Lg", a, x, a / x)};
    });
}

void solve_for_x(FamilyRun& run) {
    const long double a = a_of(run);
    answer_values(run, DialogKey::y_value, [&](long double y) {
        if (y == 0) return Answer{std::string(DIVISION_BY_ZERO), true};
        return Answer{format("%Lg = %Lg/x ---> x = %Lg", y, a, a / y)};
    });
}

void important_numbers(FamilyRun& run) {
    const long double a = a_of(run);
    show_info(run,
              {format("            HYPERBOLA     :F(x) = %Lg/x", a),
               "Y-Intercept                :Undefined", "X-Intercept                :Undefined",
               std::string("Axis of Symmetry           :") + (a > 0 ? "y = x" : "y = -x")});
}

void graph_and_inverse(FamilyRun& run) {
    show_info(run, {std::string(GRAPH_AND_INVERSE_TITLE),
                    "F(x) = F'(x) (A Hyperbol is its own inverse!)"});
}

}  // namespace

const Family HYPERBOLA = {
    4,
    {" GRAPHIC EQUATIONS  :Hiperbola", "y = a/x"},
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
