// The equation families of the graph menu. Each is a row: its coefficient form,
// how it reads its coefficients, its function name, its sampler and its answers
// to the menu items "2", "3", "5" and "11".
#pragma once

#include <string>

#include "graph/dialogs.h"
#include "graph/frontend.h"
#include "graph/polynomial.h"
#include "graph/roots.h"
#include "graph/settings.h"
#include "graph/state.h"

namespace graph {

struct Family;

// One run of a family: from its coefficient entry to leaving its menu.
struct FamilyRun {
    Frontend& ui;
    GraphState& state;
    Settings& settings;
    const World& world;
    const Family& family;
    Polynomial coefficients;  // the 26 slots a .. z; degree for the polynomials
    bool quadratic = false;
    RootSearch roots;
    bool roots_cached = false;  // roots holds F(x) = 0 for the samples in force
};

struct Family {
    int number;
    CoefficientForm form;
    bool (*enter)(FamilyRun& run);                          // false when cancelled
    std::string (*label)(const FamilyRun& run, char name);  // "F(x) = ..." with F or G
    float (*sample)(const FamilyRun& run, long double x);   // a 32-bit sample at x
    void (*value_at)(FamilyRun& run);                       // "2)   Retrieving Y-value"
    void (*solve_for_x)(FamilyRun& run);                    // "3)   Retrieving X-value(s)"
    void (*important_numbers)(FamilyRun& run);              // "5)   Important Numbers"
    void (*graph_and_inverse)(FamilyRun& run);              // "11)  Info On Graph & Inverse"
};

// The row of family 1 .. 7, or nothing while that family is not available.
const Family* family_for(int number);

extern const Family PARABOLA;
extern const Family NTH_DEGREE;

inline constexpr std::string_view BUSY_COMPUTING =
    "Please wait; Busy Computing. . . (Ctrl+Brk Stops)";
inline constexpr std::string_view DIVISION_BY_ZERO = "ERROR  :Division By Zero";

}  // namespace graph
