#include "platform/backend/start.h"

#include "platform/backend/backend.h"
#include "platform/backend/print_scale.h"
#include "platform/backend/sdl/window_settings.h"
#include "platform/machine/machine.h"
#include "platform/machine/machine_private.h"
#include "platform/machine/trace.h"
#include "platform/vga/io.h"

namespace pc {

namespace {

// The window backend reads it; a bad value is refused here, for every backend alike.
void check_scale() {
    std::string scale = environment(sdl::SCALE_VARIABLE);
    if (!scale.empty() && !sdl::parse_scale(scale)) {
        fail_configuration("QUILLET_SCALE: \"" + scale + "\" is not 1, 2, 3 or 4");
    }
}

}  // namespace

void start_program(const std::string& name, int, char**, ScreenUse use) {
    Machine& m = machine();
    name_program(name);
    vga::machine_chip();
    check_scale();
    print_scale();  // a bad value stops the start, not the first saved graph
    open_trace();
    if (!m.backend) m.backend = make_backend(name, use == ScreenUse::prints_only);
    end_through_backend();
}

}  // namespace pc
