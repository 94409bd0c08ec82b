/*
 * Translates between DOS attribute bytes and host permission bits, and changes open files or paths
 * through dos_call, which adds the break check and the critical-error retry. Of the attribute bits
 * only read-only alters a mode; directory and archive are derived from the file type on reading.
 */
#include "platform/dos/attributes.h"

#include <fcntl.h>
#include <sys/stat.h>

#include "platform/dos/dos_call.h"
#include "platform/dos/files.h"

namespace pc {

uint8_t attributes_of_mode(mode_t mode) {
    uint8_t attributes = S_ISDIR(mode) ? DOS_DIRECTORY : DOS_ARCHIVE;
    // Any one write bit makes the file writable: 0444 gives 0x21, 0644 gives 0x20.
    if ((mode & 0222) == 0) attributes |= DOS_READ_ONLY;
    return attributes;
}

mode_t mode_with_attributes(mode_t mode, uint8_t attributes) {
    if (attributes & DOS_READ_ONLY) return mode & ~mode_t(0222);
    // Existing write bits are kept; otherwise only the owner's is added, so 0444 becomes 0644.
    return (mode & 0222) ? mode : mode | S_IWUSR;
}

std::optional<uint8_t> dos_get_attributes(const HostPath& path) {
    std::optional<DosFileInfo> info = dos_file_info(path);
    if (!info) return std::nullopt;
    return attributes_of_mode(info->mode);
}

bool dos_set_attributes(const HostPath& path, uint8_t attributes) {
    std::optional<DosFileInfo> info = dos_file_info(path);
    if (!info) return false;
    mode_t mode = mode_with_attributes(info->mode, attributes) & 07777;
    return dos_call(path.drive, Access::write, [&] { return chmod(path.path.c_str(), mode) == 0; });
}

bool dos_set_mode(int handle, mode_t mode) {
    return dos_call(dos_handle_drive(handle), Access::write,
                    [&] { return fchmod(handle, mode & 07777) == 0; });
}

bool dos_set_file_time(int handle, const timespec& modified, const timespec& accessed) {
    // futimens expects the access time first, the reverse of the parameters.
    const timespec times[2] = {accessed, modified};
    return dos_call(dos_handle_drive(handle), Access::write,
                    [&] { return futimens(handle, times) == 0; });
}

}  // namespace pc
