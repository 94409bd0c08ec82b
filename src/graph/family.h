// The equation families of the graph menu. Each is a row: its coefficient form,
// how it reads its coefficients, its function names, its sampler and its answers
// to the menu items "2", "3", "5" and "11".
#pragma once

#include <string>

#include "graph/dialogs.h"
#include "graph/frontend.h"
#include "graph/polynomial.h"
#include "graph/roots.h"
#include "graph/settings.h"
#include "graph/state.h"
#include "graph/trig_equation.h"

namespace graph {

struct Family;

// One run of a family: from its coefficient entry to leaving its menu.
struct FamilyRun {
    const Frontend& ui;
    GraphState& state;
    Settings& settings;
    const World& world;
    const Family& family;
    Polynomial coefficients;  // the 26 slots a .. z; degree for the polynomials
    bool quadratic = false;
    RootSearch roots;
    bool roots_cached = false;  // roots holds F(x) = 0 for the samples in force
    long double sign = 1;       // the exponential's: -1 when the typed a was negative
    TrigEquation trig;          // the trigonometric family's parsed equation
};

struct Family {
    int number;
    CoefficientForm form;
    bool (*enter)(FamilyRun& run);                                  // false when cancelled
    std::string (*label)(const FamilyRun& run, char name);          // "F(x) = ..." with F or G
    std::string (*inverse_label)(const FamilyRun& run, char name);  // "F'(x)" with F or G
    float (*sample)(const FamilyRun& run, long double x);           // a 32-bit sample at x
    void (*value_at)(FamilyRun& run);                               // "2)   Retrieving Y-value"
    void (*solve_for_x)(FamilyRun& run);                            // "3)   Retrieving X-value(s)"
    void (*important_numbers)(FamilyRun& run);                      // "5)   Important Numbers"
    void (*graph_and_inverse)(FamilyRun& run);  // "11)  Info On Graph & Inverse"
};

// The row of family 1 .. 7, or nothing while that family is not available.
const Family* family_for(int number);

// "F'(x)" or "G'(x)": the inverse's name for most families.
std::string plain_inverse_label(const FamilyRun& run, char name);

extern const Family STRAIGHT_LINE;
extern const Family ABSOLUTE_VALUE;
extern const Family EXPONENTIAL;
extern const Family HYPERBOLA;
extern const Family PARABOLA;
extern const Family NTH_DEGREE;
extern const Family TRIGONOMETRIC;

inline constexpr std::string_view BUSY_COMPUTING =
    "Please wait; Busy Computing. . . (Ctrl+Brk Stops)";
inline constexpr std::string_view DIVISION_BY_ZERO = "ERROR  :Division By Zero";
inline constexpr std::string_view GRAPH_AND_INVERSE_TITLE = "                     GRAPH & INVERSE";

}  // namespace graph
