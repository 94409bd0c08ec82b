// Family 7: one trigonometric function of x in degrees with an integer
// coefficient and an operator, typed as an equation such as "143*Tanx".
#include <cmath>
#include <string>
#include <vector>

#include "graph/family.h"
#include "graph/family_run.h"
#include "graph/text.h"

namespace graph {

namespace {

const TrigEquation& equation(const FamilyRun& run) {
    return run.trig;
}

std::string name_of(const FamilyRun& run) {
    return std::string(trig_name(equation(run).type));
}

// "143*Tan", as the names and answers show the function.
std::string function_text(const FamilyRun& run) {
    const ShownTerm term = shown_term(equation(run));
    return format("%d%c", term.coefficient, term.op) + name_of(run);
}

bool enter(FamilyRun& run) {
    const Box& box = TRIG_ENTRY_BOX;
    if (!run.ui.open_box(box)) return false;
    const std::string_view lines[] = {" GRAPHIC EQUATIONS  :Trignometric",
                                      "STATUS :Waiting For User Input. . .", "",
                                      "y = 143*Tanx (for eg.)", "Key In The Trig Equation :"};
    for (int k = 0; k < 5; ++k) run.ui.write_line(box, k, lines[k], HEADER_COLOUR);
    std::optional<std::string> text;
    if (run.ui.wait_for_key()) text = run.ui.read_equation(312, line_y(box, 4));
    run.ui.close_box();
    const std::optional<TrigEquation> parsed = text ? parse_trig_equation(*text) : std::nullopt;
    if (!parsed) return false;
    run.trig = *parsed;
    return true;
}

std::string label(const FamilyRun& run, char name) {
    return format("%c(x) = ", name) + function_text(run) + "(x)";
}

// The grid value is taken as a 64-bit real; the reciprocal functions have their
// pole value at exactly 0.
float sample(const FamilyRun& run, long double x) {
    const double at = double(x);
    const TrigType type = equation(run).type;
    if (at == 0 && (type == TrigType::cosec || type == TrigType::cot)) return float(TRIG_POLE);
    return float(trig_value(equation(run), at));
}

void value_at(FamilyRun& run) {
    answer_values(run, DialogKey::x_value, [&](long double x) {
        return Answer{"y = " + function_text(run) +
                      format("(%Lg) ---> y = %0.17Lg", x, trig_value(equation(run), x))};
    });
}

// Where the function has no such value the answer is what the floating-point
// rules give.
void solve_for_x(FamilyRun& run) {
    answer_values(run, DialogKey::y_value, [&](long double y) {
        return Answer{format("%Lg = ", y) + function_text(run) +
                      format("(x) ---> x = %0.17Lg", first_solution(equation(run), y))};
    });
}

// A pole at 0 is undefined in every form, whether the function or the operator
// divides by zero there.
std::string y_intercept(const FamilyRun& run) {
    const std::string title = "Y-Intercept               :";
    const long double at_zero = trig_value(equation(run), 0);
    if (is_reciprocal(equation(run).type) || !std::isfinite(at_zero)) return title + "Undefined";
    return title + format("%Lg", at_zero);
}

std::string x_intercepts(const FamilyRun& run) {
    const std::string title = "X-Intercept(s)             :";
    const std::vector<long double> zeros = solutions(equation(run), 0, 3);
    if (zeros.size() < 3) return title + "Undefined";
    return title + format("%Lg, %Lg, %Lg, . . .", zeros[0], zeros[1], zeros[2]);
}

void important_numbers(FamilyRun& run) {
    show_info(run, {format("     %-20s:F(x) = ", name_of(run).c_str()) + function_text(run) + "(x)",
                    y_intercept(run), x_intercepts(run), ""});
}

void graph_and_inverse(FamilyRun& run) {
    show_info(
        run, {"                  GRAPH & INVERSE", "F(x) ?? F'(x)        :(Working on this. . .)"});
}

}  // namespace

const Family TRIGONOMETRIC = {
    7,
    {" GRAPHIC EQUATIONS  :Trignometric", "y = 143*Tanx (for eg.)"},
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
