// Browsing a periodic table: picking elements on the chart by click or by number
// and showing each in a popup (elementary) or on a page (advanced).
#pragma once

#include <cstdint>
#include <string>

namespace physics {

inline constexpr int16_t PICK_CANCEL = -1;
inline constexpr int16_t PICK_NOTHING = 0;

extern int16_t element_popup_open;
extern int16_t popup_out_of_memory;

// Runs until Esc or the right button on the bare chart, or until a view fails to
// open; program_directory holds Periodic.Dbs.
void browse_periodic_table(int mode, const std::string& program_directory);

// 1 to go on browsing, 0 to stop.
int open_element_view(int16_t n, int mode, const std::string& program_directory);
void close_element_view(int mode);
void element_popup(bool open);
// PICK_CANCEL, PICK_NOTHING, or an element number (1-110 from a click, any value
// typed).
int16_t pick_element();

}  // namespace physics
