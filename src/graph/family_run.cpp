#include "graph/family_run.h"

#include "graph/grid.h"
#include "graph/second_core.h"

namespace graph {

namespace {

enum MenuItem {
    DISPLAY = 1,
    VALUE_AT,
    SOLVE_FOR_X,
    INVERSE,
    IMPORTANT_NUMBERS,
    CHANGE_RANGE,
    CHANGE_SETTINGS,
    PRINT_GRAPH,
    OVERLAY,
    OVERLAY_INFO,
    GRAPH_AND_INVERSE,
    RETURN,
};

void write_labels(FamilyRun& run) {
    Labels& labels = run.state.labels;
    labels.f = run.family.label(run, 'F');
    labels.f_inverse = run.family.inverse_label(run, 'F');
    if (run.state.overlay_mode) return;  // the G lines name the overlaid function
    labels.g = run.family.label(run, 'G');
    labels.g_inverse = run.family.inverse_label(run, 'G');
}

bool fill(const FamilyRun& run, std::vector<float>& into, int count,
          long double (SampleGrid::*at)(int) const, const SampleGrid& grid, Interrupt& interrupt) {
    into.assign(std::size_t(count), 0.0f);
    for (int k = 0; k < count; ++k) {
        if (interrupt.cancelled()) return false;
        into[std::size_t(k)] = run.family.sample(run, (grid.*at)(k));
    }
    return true;
}

struct SampledFor {
    double x_samples, y_samples;
    int16_t x_factor, y_factor;
    friend bool operator==(const SampledFor&, const SampledFor&) = default;
};

SampledFor sampled_for(const Settings& s) {
    return {s.x_samples, s.y_samples, s.x_factor, s.y_factor};
}

// Back to the menu in every case; false only when a recomputation was cancelled.
bool change_range(FamilyRun& run) {
    if (run.state.overlay_mode) {
        run.ui.message(OVERLAY_RANGE_REFUSED);
        return true;
    }
    const SampledFor before = sampled_for(run.settings);
    const bool completed =
        resolution_dialog(run.ui, run.settings, false) && calibration_dialog(run.ui, run.settings);
    // A cancel may still have changed the resolution or a factor: the samples
    // follow the settings in force.
    if (!completed && sampled_for(run.settings) == before) return true;
    return compute_samples(run);
}

void overlay(FamilyRun& run) {
    GraphState& state = run.state;
    if (state.overlay_mode) {
        run.ui.message(ALREADY_OVERLAID);
        return;
    }
    run.ui.set_pointer(Pointer::busy);
    state.overlay = state.samples;
    state.overlay_mode = true;
    run.ui.set_pointer(Pointer::arrow);
}

// An inverse is drawn by one completed display only.
void display(FamilyRun& run) {
    if (run.ui.display(run.state, run.settings, run.world)) run.state.skip_inverse = true;
}

enum class MenuExit { stay, leave, leave_without_overlay };

MenuExit menu_item(FamilyRun& run, int item) {
    switch (item) {
        case DISPLAY:
            display(run);
            break;
        case VALUE_AT:
            run.family.value_at(run);
            break;
        case SOLVE_FOR_X:
            run.family.solve_for_x(run);
            break;
        case INVERSE:
            run.state.skip_inverse = false;
            display(run);
            break;
        case IMPORTANT_NUMBERS:
            run.family.important_numbers(run);
            break;
        case CHANGE_RANGE:
            if (!change_range(run)) return MenuExit::leave;
            break;
        case CHANGE_SETTINGS:
            settings_dialog(run.ui, run.settings);
            break;
        case PRINT_GRAPH:
            run.ui.print_graph(run.state, run.settings, run.world);
            break;
        case OVERLAY:
            overlay(run);
            break;
        case OVERLAY_INFO:
            run.ui.message(NO_OVERLAY_INFO);
            break;
        case GRAPH_AND_INVERSE:
            run.family.graph_and_inverse(run);
            break;
        case RETURN:
        case DIALOG_CANCELLED:
            return MenuExit::leave;
        default:
            return MenuExit::leave_without_overlay;
    }
    return MenuExit::stay;
}

void menu(FamilyRun& run) {
    for (;;) {
        const int item = graph_dialog(run.ui, run.settings, DialogKey::menu).answer;
        const MenuExit exit = menu_item(run, item);
        if (exit == MenuExit::stay) continue;
        if (exit == MenuExit::leave_without_overlay) {
            run.state.overlay_mode = false;
            run.state.overlay = {};
        }
        return;
    }
}

}  // namespace

bool compute_samples(FamilyRun& run) {
    run.roots_cached = false;  // the roots belong to the range sampled before
    const SampleGrid grid = sample_grid(run.world, run.settings);
    run.ui.busy_open(BUSY_COMPUTING);
    // The inverse's samples are taken on a second core.
    Samples& samples = run.state.samples;
    FrontendInterrupt interrupt(run.ui);
    const bool done = on_two_cores(
        [&](Interrupt& in) {
            return fill(run, samples.function, grid.nx, &SampleGrid::x, grid, in);
        },
        [&](Interrupt& in) {
            return fill(run, samples.inverse, grid.ny, &SampleGrid::y, grid, in);
        },
        interrupt);
    run.ui.busy_close();
    if (!done) run.state.samples = {};
    return done;
}

std::optional<RootSearch> search_roots(FamilyRun& run, const Polynomial& p) {
    run.ui.busy_open(BUSY_COMPUTING);
    FrontendInterrupt interrupt(run.ui);
    RootSearch search = find_roots(p, scan_range(run.world, run.settings), interrupt);
    run.ui.busy_close();
    if (search.cancelled) return std::nullopt;
    return search;
}

void answer_values(FamilyRun& run, DialogKey key,
                   const std::function<Answer(long double)>& answer_for) {
    for (;;) {
        const std::optional<long double> value = ask_value(run.ui, run.settings, key);
        if (!value) return;
        const Answer answer = answer_for(*value);
        if (!run.ui.message(answer.text) || answer.ends_item) return;
    }
}

bool show_info(FamilyRun& run, std::vector<std::string> lines) {
    if (lines.size() > std::size_t(INFO_BOX_LINES)) lines.resize(std::size_t(INFO_BOX_LINES));
    return run.ui.info_box(lines);
}

void family_run(const Family& family, const Frontend& ui, GraphState& state, Settings& s,
                const World& w) {
    FamilyRun run{ui, state, s, w, family, {}, false, {}, false, 1, {}};
    if (!family.enter(run)) return;
    write_labels(run);
    if (!resolution_dialog(ui, s, state.overlay_mode)) return;
    if (!state.overlay_mode && !calibration_dialog(ui, s)) return;
    if (!compute_samples(run)) return;
    menu(run);
    state.samples = {};
}

}  // namespace graph
