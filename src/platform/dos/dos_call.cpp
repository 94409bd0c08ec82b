/*
 * Decides whether a disk operation is tried again. The extended error is recorded before the
 * critical-error handler is asked, so the handler can look it up, and only its Retry answer leads
 * to another attempt.
 */
#include "platform/dos/dos_call.h"

namespace pc {

namespace {

// The handler's answer to a critical error: true to try again.
bool ask(const Drive* drive, uint8_t code, Access access) {
    // An operation with no mapped drive is reported as index 2, C:.
    int index = drive ? drive->letter - 'A' : 2;
    return raise_critical_error(index, code, access == Access::write) == CriticalAnswer::retry;
}

}  // namespace

bool wait_for_disk(const Drive& drive, Access access) {
    while (true) {
        if (!drive_ready(drive)) {
            set_extended_error(DOS_NOT_READY);
            if (!ask(&drive, CRITICAL_NOT_READY, access)) return false;
            // Starts again from the readiness test, since the disk may have changed meanwhile.
            continue;
        }
        if (access == Access::write && drive_write_protected(drive)) {
            set_extended_error(DOS_WRITE_PROTECT);
            if (!ask(&drive, CRITICAL_WRITE_PROTECT, access)) return false;
            continue;
        }
        return true;
    }
}

bool retry_after(const Drive* drive, int host_error, Access access) {
    set_host_error(host_error);
    std::optional<uint8_t> code = critical_code_for_errno(host_error);
    // Other errors, such as ENOENT, fail without asking.
    if (!code) return false;
    return ask(drive, *code, access);
}

}  // namespace pc
