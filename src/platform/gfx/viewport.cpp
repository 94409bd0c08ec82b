// The viewport: the origin of drawing coordinates and, when clipping is on, their limit.
#include "platform/gfx/renderer.h"
#include "platform/shown/shown_text.h"

namespace gfx {

void setviewport(int left, int top, int right, int bottom, int clip) {
    const pc::Display& display = screen();
    if (left < 0 || top < 0 || right >= display.width || bottom >= display.height || left > right ||
        top > bottom) {
        renderer().result = grError;
        return;
    }
    renderer().viewport = {left, top, right, bottom, clip};
    renderer().x = renderer().y = 0;
}

void getviewsettings(viewporttype& viewport) {
    viewport = renderer().viewport;
}

void clearviewport() {
    const viewporttype& v = renderer().viewport;
    fill_rect({v.left, v.top, v.right, v.bottom}, 0);
    pc::note_area_filled(v.left, v.top, v.right, v.bottom);
    renderer().x = renderer().y = 0;
    screen().touch();
}

}  // namespace gfx
