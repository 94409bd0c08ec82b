// The terminal backend: the 80 x 25 text screen shown in the user's terminal.
//
// While the program runs the terminal shows its alternate screen (the user's own
// screen is "saved"), in raw mode: keys arrive as bytes (Ctrl+C too, as 2E03h) and are
// decoded to BIOS key words, mouse reports to the driver's 640 x 200 coordinates.
// Leaving, by any way (shutdown, exit, an ending signal), puts the user's screen and
// modes back; keep_text_on_exit then prints the text screen's rows down to the
// cursor. The screen is drawn at the terminal's top-left corner and clipped to it.
// tone() rings the terminal's bell. A graphics mode shows nothing here.
#pragma once

#include <memory>
#include <string>

#include "platform/machine/backend.h"

namespace pc {

// Enters the terminal; null when standard input or output is not a terminal.
std::unique_ptr<Backend> make_tty_backend(const std::string& program_name);

}  // namespace pc
