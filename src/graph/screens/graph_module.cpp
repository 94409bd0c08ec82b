#include "graph/screens/graph_module.h"

#include "calc/display.h"
#include "calc/screens/mode_menu.h"
#include "calc/screens/selector_keypad.h"
#include "calc/state.h"
#include "graph/family_run.h"
#include "graph/screens/extended_graph.h"
#include "graph/screens/screen_frontend.h"
#include "ui/input.h"
#include "ui/pointer_shapes.h"
#include "ui/saved_area.h"
#include "ui/widgets.h"

namespace graph {

namespace {

void run_family(int number, GraphState& state) {
    ui::mouse.set_shape(ui::POINTER_ARROW);
    calc::show_message("0");
    const Family* family = family_for(number);
    if (!family) return;
    ScreenFrontend frontend;
    family_run(*family, frontend, state, settings, world);
    ui::mouse.set_shape(ui::POINTER_ARROW);
    state.samples = {};
}

}  // namespace

void graph_module() {
    world = choose_graph_screen();
    const auto saved = ui::SavedArea::save(calc::SELECTOR_LEFT, calc::SELECTOR_TOP,
                                           calc::SELECTOR_RIGHT, calc::SELECTOR_BOTTOM);
    if (!saved) {
        calc::show_message(calc::NOT_ENOUGH_MEMORY);
        ui::get_key();
        return;
    }
    calc::state.selector.menu_context = calc::MENU_GRAPHS;
    // The inverse flag lives for the program run, overlay mode for one visit.
    static GraphState graph;
    graph.overlay_mode = false;
    graph.overlay = {};
    calc::start_selector_keypad();
    for (;;) {
        const int index = calc::read_selector_key();
        if (index == calc::SELECTOR_RIGHT_BUTTON || index == calc::SELECTOR_OFF) break;
        if (calc::selector_key_action(index) == 1)
            run_family(calc::state.selector.chosen_number, graph);
    }
    graph.overlay_mode = false;
    graph.overlay = {};
    ui::mouse.set_shape(ui::POINTER_BROAD_ARROW);
    ui::mouse.hide();
    saved->restore();
    ui::mouse.show();
}

}  // namespace graph
