// Waiting for the window system: on X11 one poll of the display connection, so an
// idle program does not run SDL's whole event pump every time its wait times out.
#pragma once

#include <SDL2/SDL_video.h>

namespace pc::sdl {

class EventWait {
  public:
    void attach(SDL_Window* window);
    // Blocks until events may be waiting or timeout_ms passed (no limit when negative);
    // true when SDL's queue is worth reading.
    bool wait(int timeout_ms);

  private:
    void* display_ = nullptr;  // the X11 connection; null on other video drivers
    int fd_ = -1;
};

}  // namespace pc::sdl
