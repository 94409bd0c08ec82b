// The mouse object and the keyboard waits every screen's polling loop uses.
#pragma once

#include <cstdint>

namespace ui {

// Set when a break poll answered "cancel" inside get_key.
extern int16_t break_quit_flag;

class Mouse {
  public:
    Mouse();   // resets the driver, takes over its event handler, reads its type
    ~Mouse();  // resets it again and gives the old handler back

    bool present() const { return present_; }
    uint8_t driver_type() const { return driver_type_; }
    uint8_t interrupt_line() const { return interrupt_line_; }

    void activate();
    void deactivate();
    void show();
    void hide();
    void read_state();
    int presses(int button);  // 0 left, 1 right
    int releases(int button);
    bool in_area(int left, int top, int right, int bottom) const;
    void set_shape(int index);  // one of the twelve shapes
    int shape() const { return shape_; }
    void set_x_range(int min, int max);
    void set_y_range(int min, int max);
    void set_ratio(int horizontal, int vertical);
    void set_double_speed(int threshold);
    int reinitialise();
    // Shape 8, ranges 0-639 and 0-479, ratio 8/8, threshold 32, activate.
    void standard_setup();

    int x() const { return x_; }
    int y() const { return y_; }
    uint8_t buttons() const { return button_bits_; }
    bool active() const { return active_; }
    bool visible() const { return visible_; }

  private:
    bool present_ = false;
    bool active_ = false;
    bool visible_ = false;
    int buttons_count_ = 0;
    uint8_t button_bits_ = 0;
    int x_ = 0, y_ = 0;
    int shape_ = 0;
    uint8_t driver_type_ = 0, major_version_ = 0, minor_version_ = 0, interrupt_line_ = 0;
    uint16_t saved_handler_mask_ = 0;
};

extern Mouse mouse;

uint16_t read_key();
int get_key();
// Shift+Ins (either Ins key) and Ctrl+V; shift: a Shift key is held.
bool is_paste_key(uint16_t word, bool shift);
bool shift_held();
// What get_key gives for Shift+Ins and Ctrl+V from get_field_key.
inline constexpr int PASTE_KEY = -1;
int get_field_key();
void flush_keyboard();
// Waits until the driver reports a release of the button (0 left, 1 right).
void wait_for_release(int button);
int wait_click_or_key();

}  // namespace ui
