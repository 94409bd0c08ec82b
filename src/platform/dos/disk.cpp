#include "platform/dos/disk.h"

#include <ftw.h>
#include <sys/statvfs.h>

#include <algorithm>

#include "platform/dos/dos_call.h"
#include "platform/dos/paths.h"

namespace pc {

namespace {

uint64_t bytes_counted = 0;

int count_file(const char*, const struct stat* info, int kind, FTW*) {
    if (kind == FTW_F && S_ISREG(info->st_mode)) bytes_counted += uint64_t(info->st_size);
    return 0;
}

// The bytes of the regular files under a folder: one walk of its entries (stat
// only), so it stays cheap next to the copying it guards.
uint64_t bytes_used_under(const std::string& folder) {
    bytes_counted = 0;
    nftw(folder.c_str(), count_file, 32, FTW_PHYS | FTW_MOUNT);
    return bytes_counted;
}

}  // namespace

std::optional<uint64_t> dos_free_space(char letter) {
    if (!letter) letter = dos_current_drive();
    const Drive* drive = letter ? find_drive(letter) : nullptr;
    if (letter && !drive) {
        set_extended_error(DOS_INVALID_DRIVE);
        return std::nullopt;
    }
    std::string folder = drive ? drive->folder : std::string(".");
    struct statvfs fs {};
    if (!dos_call(letter, Access::read, [&] { return statvfs(folder.c_str(), &fs) == 0; }))
        return std::nullopt;
    uint64_t free = uint64_t(fs.f_bavail) * uint64_t(fs.f_frsize);
    if (drive && drive->capacity) {
        uint64_t used = bytes_used_under(drive->folder);
        free = std::min(free, *drive->capacity > used ? *drive->capacity - used : 0);
    }
    return free;
}

}  // namespace pc
