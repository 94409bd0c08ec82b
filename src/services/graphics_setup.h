// Entering the 640 x 480 graphics screen and its grey palette.
#pragma once

namespace services {

// Ends the program (code 0, the DOS screen not put back) when graphics cannot start.
void init_graphics();
// Colour 11 black, 10 dark grey, 6 and 8 mid greys, 13 light grey.
void load_palette();

}  // namespace services
