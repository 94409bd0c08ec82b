#include "platform/backend/sdl/event_wait.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_syswm.h>
#include <poll.h>

#include <algorithm>

namespace pc::sdl {

void EventWait::attach(SDL_Window* window) {
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return;
    display_ = info.info.x11.display;
    fd_ = ConnectionNumber(info.info.x11.display);
}

bool EventWait::wait(int timeout_ms) {
    timeout_ms = std::max(timeout_ms, -1);
    if (!display_) return SDL_WaitEventTimeout(nullptr, timeout_ms) != 0;
    // Events SDL queued itself, or that Xlib read while drawing, are already here.
    if (SDL_PeepEvents(nullptr, 0, SDL_PEEKEVENT, SDL_FIRSTEVENT, SDL_LASTEVENT) > 0) return true;
    if (QLength(static_cast<::Display*>(display_)) > 0) return true;
    pollfd connection{fd_, POLLIN, 0};
    return poll(&connection, 1, timeout_ms) != 0;
}

}  // namespace pc::sdl
