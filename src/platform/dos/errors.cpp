/*
 * Keeps the last DOS error with its class, suggested action and locus. One table serves two
 * lookups: by errno after a failed host call, and by DOS code for errors the DOS layer raises
 * itself. The setters replace last_error and last_host_error together, so both describe the same
 * failure, and the host error is 0 when no host call was behind it. A second, shorter table picks
 * the errors worth taking to the critical-error handler.
 */
#include "platform/dos/errors.h"

#include <cerrno>
#include <iterator>

namespace pc {

namespace {

// Error classes, suggested actions and loci of function 59h.
enum : uint8_t {
    CLASS_OUT_OF_RESOURCE = 0x01,
    CLASS_TEMPORARY = 0x02,
    CLASS_AUTHORIZATION = 0x03,
    CLASS_HARDWARE = 0x05,
    CLASS_APPLICATION = 0x07,
    CLASS_NOT_FOUND = 0x08,
    CLASS_LOCKED = 0x0A,
    CLASS_MEDIA = 0x0B,
    CLASS_ALREADY_EXISTS = 0x0C,
    CLASS_UNKNOWN = 0x0D,
};
enum : uint8_t {
    ACTION_DELAY_RETRY = 0x02,
    ACTION_USER = 0x03,
    ACTION_ABORT = 0x04,
    ACTION_RETRY_AFTER_INTERVENTION = 0x07,
};
enum : uint8_t { LOCUS_UNKNOWN = 0x01, LOCUS_BLOCK_DEVICE = 0x02, LOCUS_MEMORY = 0x05 };

struct ErrnoRow {
    int host_error;
    ExtendedError dos;
};

// Searched from the top, the first match winning. Several errno values share a DOS code, and a
// lookup by code stops at the first of them, so rows with the same code must agree in class,
// action and locus.
const ErrnoRow ERRNO_TABLE[] = {
    {ENOENT, {DOS_FILE_NOT_FOUND, CLASS_NOT_FOUND, ACTION_USER, LOCUS_BLOCK_DEVICE}},
    {ENOTDIR, {DOS_PATH_NOT_FOUND, CLASS_NOT_FOUND, ACTION_USER, LOCUS_BLOCK_DEVICE}},
    {ENAMETOOLONG, {DOS_PATH_NOT_FOUND, CLASS_NOT_FOUND, ACTION_USER, LOCUS_BLOCK_DEVICE}},
    {ELOOP, {DOS_PATH_NOT_FOUND, CLASS_NOT_FOUND, ACTION_USER, LOCUS_BLOCK_DEVICE}},
    {EMFILE, {DOS_TOO_MANY_OPEN_FILES, CLASS_OUT_OF_RESOURCE, ACTION_ABORT, LOCUS_UNKNOWN}},
    {ENFILE, {DOS_TOO_MANY_OPEN_FILES, CLASS_OUT_OF_RESOURCE, ACTION_ABORT, LOCUS_UNKNOWN}},
    {EACCES, {DOS_ACCESS_DENIED, CLASS_AUTHORIZATION, ACTION_USER, LOCUS_BLOCK_DEVICE}},
    {EPERM, {DOS_ACCESS_DENIED, CLASS_AUTHORIZATION, ACTION_USER, LOCUS_BLOCK_DEVICE}},
    {EISDIR, {DOS_ACCESS_DENIED, CLASS_AUTHORIZATION, ACTION_USER, LOCUS_BLOCK_DEVICE}},
    {ENOTEMPTY, {DOS_ACCESS_DENIED, CLASS_AUTHORIZATION, ACTION_USER, LOCUS_BLOCK_DEVICE}},
    {EBADF, {DOS_INVALID_HANDLE, CLASS_APPLICATION, ACTION_ABORT, LOCUS_UNKNOWN}},
    {ENOMEM, {DOS_NOT_ENOUGH_MEMORY, CLASS_OUT_OF_RESOURCE, ACTION_ABORT, LOCUS_MEMORY}},
    {ENODEV, {DOS_INVALID_DRIVE, CLASS_NOT_FOUND, ACTION_USER, LOCUS_BLOCK_DEVICE}},
    {ENXIO, {DOS_INVALID_DRIVE, CLASS_NOT_FOUND, ACTION_USER, LOCUS_BLOCK_DEVICE}},
    {EXDEV, {DOS_NOT_SAME_DEVICE, CLASS_UNKNOWN, ACTION_USER, LOCUS_BLOCK_DEVICE}},
    {EROFS, {DOS_WRITE_PROTECT, CLASS_MEDIA, ACTION_RETRY_AFTER_INTERVENTION, LOCUS_BLOCK_DEVICE}},
    {ENOMEDIUM, {DOS_NOT_READY, CLASS_MEDIA, ACTION_RETRY_AFTER_INTERVENTION, LOCUS_BLOCK_DEVICE}},
    {EIO, {DOS_GENERAL_FAILURE, CLASS_HARDWARE, ACTION_ABORT, LOCUS_BLOCK_DEVICE}},
    {EBUSY, {DOS_SHARING_VIOLATION, CLASS_LOCKED, ACTION_DELAY_RETRY, LOCUS_BLOCK_DEVICE}},
    {ETXTBSY, {DOS_SHARING_VIOLATION, CLASS_LOCKED, ACTION_DELAY_RETRY, LOCUS_BLOCK_DEVICE}},
    {ENOSPC, {DOS_DISK_FULL, CLASS_OUT_OF_RESOURCE, ACTION_ABORT, LOCUS_BLOCK_DEVICE}},
    {EDQUOT, {DOS_DISK_FULL, CLASS_OUT_OF_RESOURCE, ACTION_ABORT, LOCUS_BLOCK_DEVICE}},
    {EFBIG, {DOS_DISK_FULL, CLASS_OUT_OF_RESOURCE, ACTION_ABORT, LOCUS_BLOCK_DEVICE}},
    {EEXIST, {DOS_FILE_EXISTS, CLASS_ALREADY_EXISTS, ACTION_USER, LOCUS_BLOCK_DEVICE}},
    {EINVAL, {DOS_INVALID_PARAMETER, CLASS_APPLICATION, ACTION_ABORT, LOCUS_UNKNOWN}},
    {ENOSYS, {DOS_INVALID_FUNCTION, CLASS_APPLICATION, ACTION_ABORT, LOCUS_UNKNOWN}},
    {EOPNOTSUPP, {DOS_INVALID_FUNCTION, CLASS_APPLICATION, ACTION_ABORT, LOCUS_UNKNOWN}},
};

// Has the same code as the EIO row but an unknown class, and is used only for errno values without
// a row. Setting DOS_GENERAL_FAILURE by code gives the EIO row's hardware class instead.
const ExtendedError UNKNOWN_HOST_ERROR{DOS_GENERAL_FAILURE, CLASS_UNKNOWN, ACTION_ABORT,
                                       LOCUS_UNKNOWN};

struct CriticalRow {
    int host_error;
    uint8_t code;
};

// Only media trouble goes to the critical-error handler; everything else just fails.
const CriticalRow CRITICAL_TABLE[] = {
    {EROFS, CRITICAL_WRITE_PROTECT},
    {ENOMEDIUM, CRITICAL_NOT_READY},
    {EIO, CRITICAL_GENERAL_FAILURE},
};

// One pair for the whole process, overwritten by the next failure, so read it before making
// another DOS call.
ExtendedError last_error;
int last_host_error = 0;

}  // namespace

ExtendedError dos_extended_error() {
    return last_error;
}

void set_extended_error(const ExtendedError& error) {
    last_error = error;
    // This error did not come from errno, so an older host error must not linger beside it.
    last_host_error = 0;
}

int dos_host_error() {
    return last_host_error;
}

void set_host_error(int host_error) {
    last_error = extended_error_for_errno(host_error);
    last_host_error = host_error;
}

// Completes a bare code with the details of its table row: DOS_DISK_FULL takes them from the
// ENOSPC row, the first of three.
void set_extended_error(uint16_t code) {
    last_host_error = 0;
    for (const ErrnoRow& row : ERRNO_TABLE) {
        if (row.dos.code == code) {
            last_error = row.dos;
            return;
        }
    }
    // A code without a row is kept as given, with only general advice around it.
    last_error = ExtendedError{code, CLASS_UNKNOWN, ACTION_ABORT, LOCUS_UNKNOWN};
}

// Only looks up and leaves the last error alone; set_host_error is the one that records. ELOOP,
// for example, gives DOS_PATH_NOT_FOUND.
ExtendedError extended_error_for_errno(int host_error) {
    for (const ErrnoRow& row : ERRNO_TABLE)
        if (row.host_error == host_error) return row.dos;
    return UNKNOWN_HOST_ERROR;
}

// No value tells retry_after to let the call fail without asking: EACCES gives none, while EIO
// gives CRITICAL_GENERAL_FAILURE.
std::optional<uint8_t> critical_code_for_errno(int host_error) {
    for (const CriticalRow& row : CRITICAL_TABLE)
        if (row.host_error == host_error) return row.code;
    return std::nullopt;
}

}  // namespace pc
