// The keyed graph dialog with its prompts and field rules, the set-up dialogs
// built on it, and the coefficient entry.
#pragma once

#include <optional>
#include <string_view>

#include "graph/frontend.h"
#include "graph/polynomial.h"
#include "graph/settings.h"

namespace graph {

enum class DialogKey { calibration, display_options, x_value, y_value, degree, resolution, menu };

inline constexpr int DIALOG_NO_MEMORY = -1;
inline constexpr int DIALOG_CANCELLED = -2;

struct DialogResult {
    int answer = 0;  // DIALOG_NO_MEMORY, DIALOG_CANCELLED, or the key's value
    long double entered_value = 0;
};

// calibration: the Y factor; resolution 1 .. 4; menu 1 .. 12; degree 0 .. 20;
// 0 for the others. The factors and display options go into s as answered.
DialogResult graph_dialog(const Frontend& ui, Settings& s, DialogKey key);

// True when completed; in overlay mode the resolution dialog is not shown.
bool resolution_dialog(const Frontend& ui, Settings& s, bool overlay_mode);
bool calibration_dialog(const Frontend& ui, Settings& s);
bool settings_dialog(const Frontend& ui, Settings& s);
// The "2" and "3" prompts; nothing when cancelled.
std::optional<long double> ask_value(const Frontend& ui, Settings& s, DialogKey key);

struct CoefficientForm {
    std::string_view title;
    std::string_view formula;
};

// Fills the first count coefficients a, b, c ...; false when cancelled.
bool coefficient_entry(const Frontend& ui, int count, const CoefficientForm& form,
                       Polynomial& into);

}  // namespace graph
