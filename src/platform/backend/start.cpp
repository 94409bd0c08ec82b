#include "platform/backend/start.h"

#include "platform/backend/backend.h"
#include "platform/backend/print_scale.h"
#include "platform/backend/sdl/window_settings.h"
#include "platform/machine/machine.h"
#include "platform/machine/machine_private.h"
#include "platform/machine/trace.h"
#include "platform/vga/io.h"

namespace pc {

void start_program(const std::string& name, int, char**, ScreenUse use) {
    Machine& m = machine();
    name_program(name);
    vga::machine_chip();
    // The window backend reads it; a bad value is refused here, for every backend alike.
    scale_setting(sdl::SCALE_VARIABLE);
    print_scale();  // a bad value stops the start, not the first saved graph
    open_trace();
    if (!m.backend) m.backend = make_backend(name, use == ScreenUse::prints_only);
    end_through_backend();
}

}  // namespace pc
