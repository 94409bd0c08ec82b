#include "graph/screens/graph_module.h"

#include "graph/family_run.h"
#include "graph/screens/extended_graph.h"
#include "graph/screens/screen_frontend.h"
#include "ui/input.h"
#include "ui/pointer_shapes.h"

namespace graph {

namespace {

constexpr ui::ChoiceList GRAPHS_LIST = {
    "               GRAPHIC EQUATIONS",
    "#      FUNCTION",
    "",
    "1      Straight Line",
    "2      Absolute Value",
    "3      Exponential",
    "4      Hiperbola",
    "5      Parabola",
    "6      Function of the n-th degree",
    "7      Trignometric Functions",
};

// The settings and the inverse flag live for the program run, overlay mode for
// one visit, the world is chosen at each entry.
struct ModuleState {
    GraphState graph;
    Settings settings;
    World world;
};

ModuleState module_state;

void run_family(int number, const CalculatorScreen& calculator) {
    ui::mouse.set_shape(ui::POINTER_ARROW);
    calculator.show_message("0");
    const Family* family = family_for(number);
    if (!family) return;
    family_run(*family, screen_frontend(calculator), module_state.graph, module_state.settings,
               module_state.world);
    ui::mouse.set_shape(ui::POINTER_ARROW);
    module_state.graph.samples = {};
}

void leave_overlay_mode() {
    module_state.graph.overlay_mode = false;
    module_state.graph.overlay = {};
}

}  // namespace

void graph_module(const CalculatorScreen& calculator) {
    module_state.world = choose_graph_screen(calculator);
    leave_overlay_mode();
    calculator.selector_keypad(GRAPHS_LIST,
                               [&calculator](int number) { run_family(number, calculator); });
    leave_overlay_mode();
}

}  // namespace graph
