// The critical-error hook (interrupt 24h), the Ctrl+C hook (interrupt 23h) and the
// BIOS Ctrl+Break vector (interrupt 1Bh) as DOS offers them to a program.
#pragma once

#include <cstdint>
#include <functional>

namespace pc {

// The values DOS expects back from a critical-error handler.
enum class CriticalAnswer : uint8_t { ignore = 0, retry = 1, abort = 2 };

// error_word is AX as DOS passes it: bit 15 set for an error that is not a disk's,
// bit 8 set on a write, the low byte the drive (0 = A:). code carries the
// critical-error code in its low byte.
using CriticalErrorHandler = std::function<CriticalAnswer(uint16_t error_word, uint16_t code)>;
// With no handler a failing call just fails, as if the user had answered Ignore.
void set_critical_error_handler(CriticalErrorHandler handler);

// Called when DOS sees Ctrl+C (at console input and between file calls).
using CtrlCHandler = std::function<void()>;
void set_ctrl_c_handler(CtrlCHandler handler);

// Interrupt 1Bh: called when Ctrl+Break is seen; DOS's own vector treats it as Ctrl+C.
using BreakVector = std::function<void()>;
BreakVector ctrl_break_vector();
void set_ctrl_break_vector(BreakVector vector);

// DOS's break check: a Ctrl+C or Ctrl+Break waiting in the keyboard buffer is taken
// out and handled. Never waits; does nothing until a program installs a hook.
void dos_check_break();
// DOS function 08h: one character from the console without echo, Ctrl+C checked; a
// key without a character gives 0 and then its scan code.
int dos_read_char();

// An Abort leaves the program's work undone: the shell sees a failure.
inline constexpr int ABORT_EXIT_CODE = 1;

// Hands a disk error to the handler and returns its answer. Abort ends the program
// there and then (ABORT_EXIT_CODE, through the exit routines). No handler: ignore.
CriticalAnswer raise_critical_error(int drive_index, uint8_t code, bool writing);

}  // namespace pc
