#include "graph/screens/extended_graph.h"

#include "graph/plot.h"
#include "graph/screens/plotter_extended.h"
#include "platform/gfx/graphics.h"
#include "services/graphics_setup.h"
#include "ui/input.h"
#include "ui/pointer_shapes.h"
#include "ui/video/extended_screen.h"

namespace graph {

namespace {

bool in_use = false;
int chosen_width = 0;      // the extended width of the last choice
bool mouse_usable = true;  // the driver took the last reset in the extended mode

// The grid needs a unit of 40 pixels both ways; a chip without a mode of its own
// (height 0) leaves the graphs on the 640 x 480 screen.
bool drawable(ui::video::ScreenSize size) {
    return size.width >= 40 && size.height >= 40;
}

// A driver reset gives the driver's own pointer: the program's shape is put back.
bool reset_mouse() {
    const bool reset = ui::mouse.reinitialise() == 1;
    if (reset) ui::mouse.set_shape(ui::mouse.shape());
    return reset;
}

void back_to_calculator_mode() {
    gfx::setgraphmode(gfx::VGAHI);
    services::load_palette();
}

}  // namespace

World choose_graph_screen(const CalculatorScreen& calculator) {
    in_use = false;
    chosen_width = calculator.extended_width;
    if (chosen_width == 0) return World{};
    ui::mouse.deactivate();
    const ui::video::PaletteTable palette = ui::video::build_palette();
    const ui::video::ScreenSize size = ui::video::open_extended_screen(chosen_width);
    in_use = drawable(size);
    if (in_use) ui::video::load_palette_block(palette, 0, 256);
    back_to_calculator_mode();
    calculator.redraw();
    ui::mouse.activate();
    reset_mouse();
    return in_use ? world_for_screen(size.width, size.height) : World{};
}

bool extended_screen_in_use() {
    return in_use;
}

void draw_extended_axes(const World& w, const Settings& s) {
    ui::mouse.hide();
    // The mode set loads the BIOS's default DAC over the palette loaded at entry: its
    // first sixteen colours are the 16-colour screen's, so the functions keep theirs.
    ui::video::open_extended_screen(chosen_width);
    mouse_usable = reset_mouse();
    PlotterExtended plotter;
    draw_extended_grid_and_axes(w, s, plotter);
}

void wait_on_extended_screen() {
    if (!mouse_usable) {
        ui::wait_click_or_key();
        return;
    }
    ui::mouse.set_shape(ui::POINTER_CROSS_HAIR);
    ui::mouse.show();
    ui::wait_click_or_key();
    ui::mouse.set_shape(ui::POINTER_ARROW);
}

void leave_extended_screen() {
    ui::mouse.hide();
    ui::video::close_extended_screen();
    back_to_calculator_mode();
    if (!mouse_usable) return;
    reset_mouse();
    ui::mouse.show();
}

}  // namespace graph
