// File attributes and time stamps. Attributes map to host modes: read-only is a mode
// without write bits; copying a file's attributes copies its mode.
#pragma once

#include <sys/types.h>

#include <cstdint>
#include <ctime>
#include <optional>

#include "platform/dos/paths.h"

namespace pc {

enum DosAttribute : uint8_t {
    DOS_READ_ONLY = 0x01,
    DOS_HIDDEN = 0x02,
    DOS_SYSTEM = 0x04,
    DOS_DIRECTORY = 0x10,
    DOS_ARCHIVE = 0x20,
};

uint8_t attributes_of_mode(mode_t mode);
// The mode with the read-only attribute applied: no write bits, or the owner's back.
mode_t mode_with_attributes(mode_t mode, uint8_t attributes);

// Function 43h: the attributes of a path, and setting them.
std::optional<uint8_t> dos_get_attributes(const HostPath& path);
bool dos_set_attributes(const HostPath& path, uint8_t attributes);
// The whole host mode of an open file (permission bits).
bool dos_set_mode(int handle, mode_t mode);
// Function 57h: the time stamps of an open file.
bool dos_set_file_time(int handle, const timespec& modified, const timespec& accessed);

}  // namespace pc
