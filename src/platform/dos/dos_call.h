// Inside the DOS layer: how one host operation runs as a DOS call. A drive without
// its disk, a write-protected disk and media errors go to the critical-error handler,
// whose Retry runs the operation again; every failure sets the extended error.
#pragma once

#include <cerrno>

#include "platform/dos/critical.h"
#include "platform/dos/critical_private.h"
#include "platform/dos/drives.h"
#include "platform/dos/errors.h"

namespace pc {

enum class Access : bool { read, write };

// Waits (through the handler) until the drive has its disk; false when the handler
// lets the call fail.
bool wait_for_disk(const Drive& drive, Access access = Access::read);

// Asks about a failed host call; true to try again.
bool retry_after(const Drive* drive, int host_error, Access access);

// operation() returns true on success and leaves errno set on failure.
template <class Operation>
bool dos_call(char drive_letter, Access access, Operation&& operation) {
    dos_break_check_between_calls();
    const Drive* drive = drive_letter ? find_drive(drive_letter) : nullptr;
    while (true) {
        if (drive && !wait_for_disk(*drive, access)) return false;
        if (operation()) return true;
        if (!retry_after(drive, errno, access)) return false;
    }
}

}  // namespace pc
