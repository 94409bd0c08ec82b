// DOS error codes: the critical-error codes of an interrupt 24h call and the extended
// error information of interrupt 21h function 59h, made from host errors.
#pragma once

#include <cstdint>
#include <optional>

namespace pc {

// Critical-error codes (the low byte of the code DOS passes to the handler).
enum CriticalCode : uint8_t {
    CRITICAL_WRITE_PROTECT = 0x00,
    CRITICAL_NOT_READY = 0x02,
    CRITICAL_WRITE_FAULT = 0x0A,
    CRITICAL_READ_FAULT = 0x0B,
    CRITICAL_GENERAL_FAILURE = 0x0C,
};

// Extended error codes (interrupt 21h function 59h, AX).
enum DosErrorCode : uint16_t {
    DOS_NO_ERROR = 0x00,
    DOS_INVALID_FUNCTION = 0x01,
    DOS_FILE_NOT_FOUND = 0x02,
    DOS_PATH_NOT_FOUND = 0x03,
    DOS_TOO_MANY_OPEN_FILES = 0x04,
    DOS_ACCESS_DENIED = 0x05,
    DOS_INVALID_HANDLE = 0x06,
    DOS_NOT_ENOUGH_MEMORY = 0x08,
    DOS_INVALID_DRIVE = 0x0F,
    DOS_NOT_SAME_DEVICE = 0x11,
    DOS_WRITE_PROTECT = 0x13,
    DOS_NOT_READY = 0x15,
    DOS_GENERAL_FAILURE = 0x1F,
    DOS_SHARING_VIOLATION = 0x20,
    DOS_DISK_FULL = 0x27,
    DOS_FILE_EXISTS = 0x50,
    DOS_INVALID_PARAMETER = 0x57,
};

struct ExtendedError {
    uint16_t code = DOS_NO_ERROR;
    uint8_t error_class = 0;
    uint8_t action = 0;
    uint8_t locus = 0;
    friend bool operator==(const ExtendedError&, const ExtendedError&) = default;
};

// Interrupt 21h function 59h: the information of the last failed DOS call.
ExtendedError dos_extended_error();
void set_extended_error(const ExtendedError& error);
void set_extended_error(uint16_t code);
// The host error (errno) behind the last failed call; 0 when DOS itself refused it
// (every set_extended_error clears it).
int dos_host_error();
void set_host_error(int host_error);

// What DOS reports for a host error (errno value).
ExtendedError extended_error_for_errno(int host_error);
// The critical-error code of a host error that DOS hands to the critical-error
// handler, or nothing when DOS just fails the call.
std::optional<uint8_t> critical_code_for_errno(int host_error);

}  // namespace pc
