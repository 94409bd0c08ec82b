// The interrupt 33h mouse driver, one call per driver function. Every call does
// nothing (and answers 0) when no driver is installed. Polls that find nothing new
// (functions 03h with the same answer as last time, 05h and 06h with a count of 0)
// let the machine idle, so that a loop polling only the mouse never spins.
#pragma once

#include <array>
#include <cstdint>

namespace pc {

struct MouseInfo {
    uint8_t major_version, minor_version, type, irq;
};

// Function 00h: resets the driver; the button count, or 0 when no driver answers.
int mouse_reset();
// Function 01h / 02h: the driver's show and hide counter.
void mouse_show();
void mouse_hide();
// Function 03h: buttons (bit 0 left, bit 1 right) and position.
void mouse_state(int& buttons, int& x, int& y);
// Functions 05h / 06h: presses or releases of a button (0 left, 1 right) since the
// last call, with the button state now and the position of the last one.
int mouse_presses(int button, int& buttons, int& x, int& y);
int mouse_releases(int button, int& buttons, int& x, int& y);
// Functions 07h / 08h: pointer ranges.
void mouse_set_x_range(int min, int max);
void mouse_set_y_range(int min, int max);
// Function 09h: graphics pointer shape (16 screen-mask words, 16 cursor-mask words).
// shape_id is the caller's number for the shape: a change of it is traced as
// "pointer SHAPE"; -1 traces nothing.
void mouse_set_shape(int hot_x, int hot_y, const std::array<uint16_t, 32>& masks,
                     int shape_id = -1);
// Function 0Fh: mickeys per 8 pixels.
void mouse_set_ratio(int horizontal, int vertical);
// Function 13h: double-speed threshold in mickeys per second.
void mouse_set_double_speed(int threshold);
// Function 14h: swaps the user event handler; returns the old mask (no handler is
// ever called here, so only masks are kept).
uint16_t mouse_swap_handler(uint16_t mask);
// Function 24h: version, port type and interrupt line.
MouseInfo mouse_info();
// Function 21h: software reset; 21h when unsupported, FFFFh otherwise.
int mouse_software_reset();
// Function 32h: the active advanced functions bit set.
int mouse_active_functions();
// Function 2Fh: hardware reset; FFFFh on success.
int mouse_hardware_reset();

}  // namespace pc
