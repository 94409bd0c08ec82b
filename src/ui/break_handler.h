// The break keys: Ctrl+C, Ctrl+Break and Alt+keypad 3 raise a flag instead of
// ending the program; waits poll it.
#pragma once

#include <cstdint>

namespace ui {

extern int16_t break_pending;
extern int16_t break_enabled;
extern int16_t computation_in_progress;

void install_break_handlers();
void remove_break_handlers();
// 1 cancel, 0 carry on. Callers test break_pending first.
int break_poll();
int system_message();

}  // namespace ui
