#include "platform/mouse/driver.h"

#include <algorithm>
#include <string>
#include <utility>

#include "platform/machine/machine.h"
#include "platform/machine/machine_private.h"
#include "platform/machine/trace.h"

namespace pc {

namespace {

// The driver's own arrow, hot spot at its tip.
constexpr PointerShape DEFAULT_ARROW = {
    0, 0, {0x3FFF, 0x1FFF, 0x0FFF, 0x07FF, 0x03FF, 0x01FF, 0x00FF, 0x007F,  // screen mask
           0x003F, 0x001F, 0x01FF, 0x10FF, 0x30FF, 0xF87F, 0xF87F, 0xFC7F,
           0x0000, 0x4000, 0x6000, 0x7000, 0x7800, 0x7C00, 0x7E00, 0x7F00,  // cursor mask
           0x7F80, 0x7C00, 0x6C00, 0x4600, 0x0600, 0x0300, 0x0300, 0x0000}};

constexpr uint16_t ALL_ADVANCED_FUNCTIONS = 0xFFFF;  // functions 25h-34h
constexpr int SUCCESS = 0xFFFF;

// The installed driver, or null when there is none (every call is then a no-op).
MouseDriver* driver() {
    MouseDriver& mouse = machine().mouse;
    return mouse.installed ? &mouse : nullptr;
}

void keep_inside(MouseDriver& mouse) {
    mouse.x = std::clamp(mouse.x, mouse.min_x, mouse.max_x);
    mouse.y = std::clamp(mouse.y, mouse.min_y, mouse.max_y);
}

void reset(MouseDriver& mouse, const Display& display) {
    mouse.hide_level = -1;
    mouse.shape = DEFAULT_ARROW;
    mouse.shape_id = -1;
    mouse.mickeys_x = 8;
    mouse.mickeys_y = 16;
    mouse.double_speed = 64;
    mouse.handler_mask = 0;
    mouse.press_count = {};
    mouse.release_count = {};
    mouse.change_unseen = {};
    mouse_mode_changed(mouse, display);
    mouse.x = (mouse.min_x + mouse.max_x + 1) / 2;
    mouse.y = (mouse.min_y + mouse.max_y + 1) / 2;
    if (display.mode == VideoMode::text) {
        mouse.x &= ~7;
        mouse.y &= ~7;
    }
}

// Functions 05h and 06h share this: the counter is read and cleared, the position
// is that of the last counted change.
int take_count(int button, int& buttons, int& x, int& y, bool presses) {
    MouseDriver* mouse = driver();
    if (!mouse || button < 0 || button > 1) return 0;
    uint16_t& counter = presses ? mouse->press_count[button] : mouse->release_count[button];
    int count = counter;
    counter = 0;
    buttons = mouse->button_bits;
    x = presses ? mouse->press_x[button] : mouse->release_x[button];
    y = presses ? mouse->press_y[button] : mouse->release_y[button];
    mouse->change_unseen[button] = false;
    if (count == 0) idle();
    return count;
}

void set_range(int min, int max, int& low, int& high) {
    low = std::min(min, max);
    high = std::max(min, max);
}

void pointer_changed() {
    machine().display.touch();
}

}  // namespace

void mouse_mode_changed(MouseDriver& mouse, const Display& display) {
    bool text = display.mode == VideoMode::text;
    mouse.min_x = 0;
    mouse.min_y = 0;
    mouse.max_x = text ? 639 : display.width - 1;
    mouse.max_y = text ? 199 : display.height - 1;
    keep_inside(mouse);
}

int mouse_reset() {
    MouseDriver* mouse = driver();
    if (!mouse) return 0;
    reset(*mouse, machine().display);
    pointer_changed();
    return mouse->buttons;
}

void mouse_show() {
    MouseDriver* mouse = driver();
    if (!mouse || mouse->hide_level == 0) return;
    ++mouse->hide_level;
    pointer_changed();
}

void mouse_hide() {
    MouseDriver* mouse = driver();
    if (!mouse) return;
    --mouse->hide_level;
    pointer_changed();
}

void mouse_state(int& buttons, int& x, int& y) {
    MouseDriver* mouse = driver();
    if (!mouse) {
        buttons = x = y = 0;
        return;
    }
    buttons = mouse->button_bits;
    x = mouse->x;
    y = mouse->y;
    // A state read is no wait: screens read it once per button they test, and every
    // waiting loop also polls presses, releases or keys, which idle.
    mouse->change_unseen = {};
}

int mouse_presses(int button, int& buttons, int& x, int& y) {
    return take_count(button, buttons, x, y, true);
}

int mouse_releases(int button, int& buttons, int& x, int& y) {
    return take_count(button, buttons, x, y, false);
}

void mouse_set_x_range(int min, int max) {
    MouseDriver* mouse = driver();
    if (!mouse) return;
    set_range(min, max, mouse->min_x, mouse->max_x);
    keep_inside(*mouse);
}

void mouse_set_y_range(int min, int max) {
    MouseDriver* mouse = driver();
    if (!mouse) return;
    set_range(min, max, mouse->min_y, mouse->max_y);
    keep_inside(*mouse);
}

void mouse_set_shape(int hot_x, int hot_y, const std::array<uint16_t, 32>& masks, int shape_id) {
    MouseDriver* mouse = driver();
    if (!mouse) return;
    mouse->shape = {hot_x, hot_y, masks};
    if (shape_id >= 0 && shape_id != mouse->shape_id) trace("pointer " + std::to_string(shape_id));
    mouse->shape_id = shape_id;
    pointer_changed();
}

void mouse_set_ratio(int horizontal, int vertical) {
    MouseDriver* mouse = driver();
    if (!mouse) return;
    mouse->mickeys_x = horizontal;
    mouse->mickeys_y = vertical;
}

void mouse_set_double_speed(int threshold) {
    MouseDriver* mouse = driver();
    if (mouse) mouse->double_speed = threshold;
}

uint16_t mouse_swap_handler(uint16_t mask) {
    MouseDriver* mouse = driver();
    if (!mouse) return 0;
    return std::exchange(mouse->handler_mask, mask);
}

MouseInfo mouse_info() {
    MouseDriver* mouse = driver();
    if (!mouse) return {0, 0, 0, 0};
    return {mouse->major_version, mouse->minor_version, uint8_t(mouse->type), mouse->irq};
}

int mouse_software_reset() {
    return mouse_reset() ? SUCCESS : 0;
}

int mouse_active_functions() {
    return driver() ? ALL_ADVANCED_FUNCTIONS : 0;
}

int mouse_hardware_reset() {
    return driver() ? SUCCESS : 0;
}

}  // namespace pc
