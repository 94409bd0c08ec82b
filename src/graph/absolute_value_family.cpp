// Family 2: the absolute value y = a|x - b| + c.
#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "graph/family.h"
#include "graph/family_run.h"
#include "graph/text.h"

namespace graph {

namespace {

struct Coefficients {
    long double a, b, c;
};

Coefficients of(const FamilyRun& run) {
    return {run.coefficients.c[0], run.coefficients.c[1], run.coefficients.c[2]};
}

long double value(const Coefficients& k, long double x) {
    return k.a * std::fabs(x - k.b) + k.c;
}

// "a│x -b│ +c"; the bars are character B3h.
std::string function_text(const Coefficients& k) {
    return format("%Lg\xB3x %+Lg\xB3 %+Lg", k.a, -k.b, k.c);
}

bool enter(FamilyRun& run) {
    return coefficient_entry(run.ui, 3, run.family.form, run.coefficients);
}

std::string label(const FamilyRun& run, char name) {
    return format("%c(x) = ", name) + function_text(of(run));
}

float sample(const FamilyRun& run, long double x) {
    return float(value(of(run), x));
}

// The answers end without the carriage return and line feed of old, which this
// screen's font would draw as glyphs.
void value_at(FamilyRun& run) {
    const Coefficients k = of(run);
    answer_values(run, DialogKey::x_value, [&](long double x) {
        return Answer{
            format("%Lg\xB3%Lg %+Lg\xB3 %+Lg ---> y = %Lg", k.a, x, -k.b, k.c, value(k, x))};
    });
}

void solve_for_x(FamilyRun& run) {
    const Coefficients k = of(run);
    if (k.a == 0) {
        run.ui.message(DIVISION_BY_ZERO);
        return;
    }
    answer_values(run, DialogKey::y_value, [&](long double y) {
        const long double d = (y - k.c) / k.a;
        return Answer{format("%Lg = ", y) + function_text(k) +
                      format(" ---> x = %Lg   OR   x = %Lg", d + k.b, k.b - d)};
    });
}

// Where a|x - b| + c = 0: at b -+ (-c / a) when that is positive, at b alone when
// c is 0, nowhere otherwise.
std::string intercepts(const Coefficients& k) {
    const std::string title = "X-Intercept                    :";
    if (k.a == 0) return title + "Undefined";
    if (k.c == 0) return title + format("%Lg", k.b);
    const long double half_width = -k.c / k.a;
    if (half_width < 0) return title + "Undefined";
    return title + format("%Lg  AND  %Lg", k.b - half_width, k.b + half_width);
}

void important_numbers(FamilyRun& run) {
    const Coefficients k = of(run);
    show_info(
        run,
        {"  ABSOLUTE VALUE              :F(x) = " + function_text(k),
         format("Y-Intercept                    :%Lg", k.a * std::fabs(k.b) + k.c), intercepts(k),
         std::string("Maximum/Minimum Turning Point   :") + (k.a >= 0 ? "Minimum" : "Maximum"),
         format("Axis of Symmetry               :x = %Lg", k.b),
         format("Bending Point                  :(%Lg;%Lg)", k.b, k.c)});
}

bool close_to(long double u, long double v) {
    return std::fabs(u - v) <= 1e-12L * std::max({1.0L, std::fabs(u), std::fabs(v)});
}

struct Point {
    long double x, y;
};

// Where y = a|x - b| + c meets its reflection x = a|y - b| + c with x - b of the
// sign sx and y - b of the sign sy: the solution of the two lines, or nothing
// when they are parallel (a = 1 or -1 with sx = sy).
std::optional<long double> crossing_x(const Coefficients& k, int sx, int sy) {
    const long double a = k.a, b = k.b, c = k.c, a2 = a * a;
    if (sx == sy) {
        if (a2 == 1) return std::nullopt;
        return (a2 * b + sy * a * b - sy * a * c - c) / (a2 - 1);
    }
    return (a2 * b - sy * a * b + sy * a * c + c) / (a2 + 1);
}

// A point on both curves, whatever sign combination gave it.
std::optional<Point> checked(const Coefficients& k, long double x) {
    const long double y = value(k, x);
    if (!close_to(value(k, y), x)) return std::nullopt;
    return Point{x + 0.0L, y + 0.0L};
}

// With a = 1 or -1 the curve and its reflection share a whole piece of the line
// y = x (c = b) or of x + y = b + c (a (c - b) < 0).
bool piece_in_common(const Coefficients& k) {
    return k.a * k.a == 1 && k.a * (k.c - k.b) <= 0;
}

void graph_and_inverse(FamilyRun& run) {
    const Coefficients k = of(run);
    std::vector<std::string> lines = {std::string(GRAPH_AND_INVERSE_TITLE)};
    std::vector<Point> points;
    // In the order x - b, y - b: ++, -+, +-, --.
    for (const auto& [sx, sy] : {std::pair{1, 1}, {-1, 1}, {1, -1}, {-1, -1}}) {
        const std::optional<long double> x = crossing_x(k, sx, sy);
        if (!x) continue;
        const std::optional<Point> p = checked(k, *x);
        const auto same = [&](const Point& q) {
            return close_to(q.x, p->x) && close_to(q.y, p->y);
        };
        if (p && std::none_of(points.begin(), points.end(), same)) points.push_back(*p);
    }
    for (const Point& p : points) lines.push_back(format("F(x) = F'(x) :(%Lg;%Lg)", p.x, p.y));
    if (piece_in_common(k)) lines.push_back("F(x) = F'(x) :INFINITE;INFINITE");
    if (lines.size() == 1) lines.push_back("F(x) <> F'(x)");
    show_info(run, lines);
}

}  // namespace

const Family ABSOLUTE_VALUE = {
    2,
    {" GRAPHIC EQUATIONS  :Absolute Value", "y = a\xB3x-b\xB3+c"},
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
