// The picture in the window's own pixels (on X11 shared memory the X server reads):
// each frame scales only the parts of the picture that changed since the last one
// into the window surface and sends only those, so a key's frame costs what it
// changes, not the window's size.
#pragma once

#include <SDL2/SDL_surface.h>

#include <vector>

#include "platform/backend/sdl/scaling.h"
#include "platform/machine/png.h"

namespace pc::sdl {

struct Rect {
    int x = 0, y = 0, width = 0, height = 0;
    friend bool operator==(const Rect&, const Rect&) = default;
};

// Where two pictures of the same size differ: a rectangle for each run of changed
// rows, as wide as the changes in it.
std::vector<Rect> changed_parts(const RgbImage& before, const RgbImage& after);

// Scales a part of the picture into the surface where the placement puts the picture
// (each surface pixel shows the picture pixel under it); the surface's rectangle that
// changed, empty when the part shows nowhere.
Rect scale_into(SDL_Surface& surface, const RgbImage& picture, Rect part,
                const Placement& placement);

}  // namespace pc::sdl
