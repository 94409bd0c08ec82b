/*
 * Passes the viewer's mouse calls to the driver, with active_ as the gate: until activate(),
 * showing, hiding, counting and area tests do nothing or report none. Counted presses and releases
 * leave their position in x_ and y_, which in_area() tests.
 */
#include "viewer/viewer_mouse.h"

#include "platform/mouse/driver.h"

namespace viewer {

ViewerMouse::ViewerMouse() : present_(pc::mouse_reset() != 0) {}

void ViewerMouse::activate() {
    active_ = true;
}

void ViewerMouse::deactivate() {
    if (!active_) return;
    // Must come before active_ is cleared, as hide() does nothing on an inactive mouse.
    hide();
    active_ = false;
}

void ViewerMouse::show() {
    if (!active_) return;
    pc::mouse_show();
    visible_ = true;
}

void ViewerMouse::hide() {
    if (!active_ || !visible_) return;
    pc::mouse_hide();
    visible_ = false;
}

int ViewerMouse::presses(int button) {
    if (!active_) return 0;
    int buttons = 0, x = 0, y = 0;
    const int count = pc::mouse_presses(button, buttons, x, y);
    // A poll that counts nothing keeps the earlier position instead of the zeros above.
    if (count != 0) x_ = x, y_ = y;
    return count;
}

int ViewerMouse::releases(int button) {
    if (!active_) return 0;
    int buttons = 0, x = 0, y = 0;
    const int count = pc::mouse_releases(button, buttons, x, y);
    if (count != 0) x_ = x, y_ = y;
    return count;
}

bool ViewerMouse::in_area(int left, int top, int right, int bottom) const {
    return active_ && left <= x_ && x_ <= right && top <= y_ && y_ <= bottom;
}

void ViewerMouse::set_ratio(int horizontal, int vertical) {
    pc::mouse_set_ratio(horizontal, vertical);
}

void ViewerMouse::set_double_speed(int threshold) {
    pc::mouse_set_double_speed(threshold);
}

}  // namespace viewer
