// The skeleton every family runs: coefficient entry, function names, sampling
// set-up, the samples, and the twelve-item graph menu.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "graph/family.h"

namespace graph {

// Runs the family until its menu is left. The caller leaves the module state as
// the run leaves it (overlay mode survives the return).
void family_run(const Family& family, const Frontend& ui, GraphState& state, Settings& s,
                const World& w);

// Fills both sample arrays for the settings in force; false when cancelled.
bool compute_samples(FamilyRun& run);

// The root finder over the x range in the busy box; nothing when cancelled.
std::optional<RootSearch> search_roots(FamilyRun& run, const Polynomial& p);

struct Answer {
    std::string text;
    bool ends_item = false;  // an error that ends the item after it is shown
};

// The "2" or "3" prompt again and again, each value answered in a message box,
// until the prompt or a message is cancelled.
void answer_values(FamilyRun& run, DialogKey key,
                   const std::function<Answer(long double)>& answer_for);

// At most INFO_BOX_LINES lines in the info box; false when dismissed with Esc or
// the right button.
bool show_info(FamilyRun& run, std::vector<std::string> lines);

inline constexpr std::string_view OVERLAY_RANGE_REFUSED =
    "ERROR  :Can't Change Resolution While In Overlay Mode";
inline constexpr std::string_view ALREADY_OVERLAID = "ERROR  :Already In Overlay Mode";
inline constexpr std::string_view NO_OVERLAY_INFO = "Function NOT available !";

}  // namespace graph
