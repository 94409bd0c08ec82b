// Inside the DOS layer: the break check that runs between file calls once a program
// has installed a break hook (so programs without one never touch the keyboard).
#pragma once

namespace pc {

using BreakCheck = void (*)();
extern BreakCheck break_check;

void dos_break_check_between_calls();

}  // namespace pc
