// One or more family runs through the fake frontend: the coefficients, the
// first set-up (LOW, factors 1 and 1) unless in overlay mode, then menu answers.
#pragma once

#include <string>
#include <vector>

#include "fake_frontend.h"
#include "graph/family_run.h"

namespace graph::test {

inline constexpr int MENU_RETURN = 12;

struct Session {
    FakeFrontend ui;
    GraphState state;
    Settings settings;

    // Coefficients (with the degree first for family 6, the equation for family
    // 7), LOW, factors 1 and 1, then the menu answers.
    void family(const Family& f, const std::vector<Input>& coefficients,
                const std::vector<Input>& menu) {
        ui.inputs.insert(ui.inputs.end(), coefficients.begin(), coefficients.end());
        if (!state.overlay_mode) ui.add({n(1), n(1), n(1)});
        ui.inputs.insert(ui.inputs.end(), menu.begin(), menu.end());
        ui.add({n(MENU_RETURN)});
        family_run(f, ui, state, settings, World{});
    }
    std::string message() const { return ui.messages.empty() ? "" : ui.messages.back(); }
    std::vector<std::string> info() const {
        return ui.infos.empty() ? std::vector<std::string>{} : ui.infos.back();
    }
};

}  // namespace graph::test
