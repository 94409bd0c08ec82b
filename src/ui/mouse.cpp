#include "platform/mouse/driver.h"
#include "ui/input.h"
#include "ui/pointer_shapes.h"

namespace ui {

Mouse mouse;

Mouse::Mouse() {
    buttons_count_ = pc::mouse_reset();
    present_ = buttons_count_ != 0;
    if (!present_) return;
    saved_handler_mask_ = pc::mouse_swap_handler(0);
    pc::MouseInfo info = pc::mouse_info();
    major_version_ = info.major_version;
    minor_version_ = info.minor_version;
    driver_type_ = info.type;
    interrupt_line_ = info.irq;
}

Mouse::~Mouse() {
    if (!present_) return;
    pc::mouse_reset();
    if (saved_handler_mask_ != 0) pc::mouse_swap_handler(saved_handler_mask_);
}

void Mouse::activate() {
    if (present_) active_ = true;
}

void Mouse::deactivate() {
    if (!present_ || !active_) return;
    hide();
    active_ = false;
}

void Mouse::show() {
    if (!present_ || !active_) return;
    pc::mouse_show();
    visible_ = true;
}

void Mouse::hide() {
    if (!present_ || !active_ || !visible_) return;
    pc::mouse_hide();
    visible_ = false;
}

void Mouse::read_state() {
    if (!present_ || !active_) return;
    int bits = 0;
    pc::mouse_state(bits, x_, y_);
    button_bits_ = uint8_t(bits);
}

namespace {

// Functions 05h and 06h answer alike: the count, the button state, the last position.
template <typename Query>
int count_transitions(Query query, int button, uint8_t& bits, int& x, int& y) {
    int state = 0, at_x = 0, at_y = 0;
    int count = query(button, state, at_x, at_y);
    bits = uint8_t(state);
    if (count != 0) {
        x = at_x;
        y = at_y;
    }
    return count;
}

}  // namespace

int Mouse::presses(int button) {
    if (!present_ || !active_) return 0;
    return count_transitions(pc::mouse_presses, button, button_bits_, x_, y_);
}

int Mouse::releases(int button) {
    if (!present_ || !active_) return 0;
    return count_transitions(pc::mouse_releases, button, button_bits_, x_, y_);
}

bool Mouse::in_area(int left, int top, int right, int bottom) const {
    return present_ && active_ && left <= x_ && x_ <= right && top <= y_ && y_ <= bottom;
}

void Mouse::set_shape(int index) {
    if (!present_) return;
    const pc::PointerShape& shape = pointer_shape(index);
    pc::mouse_set_shape(shape.hot_x, shape.hot_y, shape.masks, index);
    shape_ = index;
}

void Mouse::set_x_range(int min, int max) {
    if (present_) pc::mouse_set_x_range(min, max);
}

void Mouse::set_y_range(int min, int max) {
    if (present_) pc::mouse_set_y_range(min, max);
}

void Mouse::set_ratio(int horizontal, int vertical) {
    if (present_) pc::mouse_set_ratio(horizontal, vertical);
}

void Mouse::set_double_speed(int threshold) {
    if (present_) pc::mouse_set_double_speed(threshold);
}

int Mouse::reinitialise() {
    if (!present_ || !active_) return 0;
    if (pc::mouse_software_reset() == 0x21) return 0;
    int functions = pc::mouse_active_functions();
    if ((functions & 0x04) != 0 && (functions & 0x20) == 0) return 0;
    return pc::mouse_hardware_reset() == 0xFFFF ? 1 : 0;
}

void Mouse::standard_setup() {
    set_shape(POINTER_SMILE);
    set_y_range(0, 479);
    set_x_range(0, 639);
    set_ratio(8, 8);
    set_double_speed(32);
    activate();
}

}  // namespace ui
