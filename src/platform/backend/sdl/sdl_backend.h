// The window backend.
//
// One window titled "Quillet" showing the adapter's picture (the text screen as
// 640 x 400, graphics at their own size) integer-scaled and centred, sharp on HiDPI
// screens; a picture larger than the screen is shrunk to fit it, letterboxed. Alt+Enter toggles
// full screen; F12 saves the picture as quillet-YYYYMMDD-HHMMSS.png in the current folder; neither
// reaches the programs. Closing the window ends the program with exit code 0.
//
// Started from a terminal, the text screen is the terminal until a graphics mode
// opens the window; started without one, or as the child of a program in a window
// (QUILLET_WINDOW_POS), the window opens at once in text mode. QUILLET_SCALE and
// QUILLET_WINDOW_POS are described in window_settings.h.
#pragma once

#include <memory>
#include <string>

#include "platform/machine/backend.h"

namespace pc {

// Null when no display can be opened (SDL's drivers that show nothing do not count).
std::unique_ptr<Backend> make_sdl_backend(const std::string& program_name);

}  // namespace pc
