#include "platform/backend/sdl/lost_display.h"

#include <X11/Xlib.h>

#include <cstdio>

#include "platform/machine/machine.h"

namespace pc::sdl {

namespace {

bool lost = false;

// Xlib's own handler exits at once, and the window's shutdown in the exit hook
// then waits on the dead connection; this one marks the display gone first.
int on_lost_connection(::Display*) {
    lost = true;
    std::fprintf(stderr, "The connection to the display was lost.\n");
    terminate(0);
}

}  // namespace

void end_on_lost_display() {
    XSetIOErrorHandler(on_lost_connection);
}

bool display_lost() {
    return lost;
}

}  // namespace pc::sdl
