#include "services/graphics_setup.h"

#include <array>

#include "platform/console/console.h"
#include "platform/gfx/graphics.h"
#include "platform/machine/machine.h"
#include "services/exit.h"
#include "ui/break_handler.h"
#include "ui/colours.h"

namespace services {

namespace {

struct PaletteChange {
    int colour, red, green, blue;
};

constexpr std::array<PaletteChange, 5> GREYS = {
    {{10, 16, 16, 16}, {6, 25, 25, 25}, {13, 53, 53, 53}, {8, 30, 30, 30}, {11, 0, 0, 0}}};

void register_linked_in() {
    gfx::registerbgidriver(gfx::VGA);
    for (int font : {gfx::TRIPLEX_FONT, gfx::SMALL_FONT, gfx::SANS_SERIF_FONT, gfx::SCRIPT_FONT}) {
        gfx::registerbgifont(font);
    }
}

}  // namespace

void init_graphics() {
    register_linked_in();
    int driver = gfx::VGA, mode = gfx::VGAHI;
    gfx::initgraph(driver, mode, "\\pascal\\bgi");
    if (int result = gfx::graphresult(); result != gfx::grOk) {
        pc::con_printf("\nGDI Error: %s\n", gfx::grapherrormsg(result));
        pc::con_write("Couldn't initialize graphics mode.\n");
        ui::remove_break_handlers();
        leave_screen_as_it_is(0);
    }
    load_palette();
    gfx::setfillstyle(gfx::SOLID_FILL, ui::SILVER);
    gfx::settextstyle(gfx::TRIPLEX_FONT, gfx::HORIZ_DIR, 2);
}

void load_palette() {
    gfx::palettetype palette;
    gfx::getpalette(palette);
    for (const PaletteChange& change : GREYS) {
        gfx::setrgbpalette(palette.colors[change.colour], change.red, change.green, change.blue);
    }
}

}  // namespace services
