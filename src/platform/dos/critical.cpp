/*
 * Holds the critical-error handler and the break check pointer, and relays errors and checks from
 * the DOS calls to them.
 */
#include "platform/dos/critical.h"

#include <cstdlib>

#include "platform/dos/critical_private.h"

namespace pc {

namespace {

CriticalErrorHandler critical_handler;

}  // namespace

BreakCheck break_check = nullptr;

void set_critical_error_handler(CriticalErrorHandler handler) {
    critical_handler = std::move(handler);
}

void dos_break_check_between_calls() {
    if (break_check) break_check();
}

CriticalAnswer raise_critical_error(int drive_index, uint8_t code, bool writing) {
    if (!critical_handler) return CriticalAnswer::ignore;
    // A write on drive 2 gives 0x0102, a read on drive 0 gives 0.
    uint16_t error_word = uint16_t((writing ? 0x0100 : 0) | (drive_index & 0xFF));
    CriticalAnswer answer = critical_handler(error_word, code);
    // exit does not unwind the stack, so callers' local objects are not destroyed.
    if (answer == CriticalAnswer::abort) std::exit(ABORT_EXIT_CODE);
    return answer;
}

}  // namespace pc
