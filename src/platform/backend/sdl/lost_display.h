// The X server going away (it ends, a forwarded connection drops) ends the program
// as a closed window does, whatever it was doing. Xlib reports the loss once, from
// whichever call found the connection dead; nothing may touch the display after
// that, since every call on a dead connection waits or fails for ever.
#pragma once

namespace pc::sdl {

// Takes over Xlib's report of a lost connection (X11 only).
void end_on_lost_display();
// Whether the display has gone: the window must then be left as it is.
bool display_lost();

}  // namespace pc::sdl
