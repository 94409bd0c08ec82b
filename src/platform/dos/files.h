// DOS file calls over host files: directory lookup, handles, reading and writing,
// commit, rename, delete, make directory. Every call runs through the critical-error
// hook and leaves the extended error set when it fails. Nothing is made, replaced or
// removed outside the folders of the mapped drives ("Access Denied").
#pragma once

#include <sys/types.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <ctime>
#include <optional>
#include <string>
#include <string_view>

#include "platform/dos/paths.h"

namespace pc {

// What a directory search finds about an entry.
struct DosFileInfo {
    bool directory = false;
    uint64_t size = 0;
    mode_t mode = 0;
    timespec modified{};
    timespec accessed{};
    dev_t device = 0;
    ino_t inode = 0;

    bool same_file(const DosFileInfo& other) const {
        return device == other.device && inode == other.inode;
    }
};

// The entry a path names (following links); nothing when there is none.
std::optional<DosFileInfo> dos_file_info(const HostPath& path);

// Opens an existing file for reading: a handle, or -1.
int dos_open_read(const HostPath& path);
// Opens a host file for reading without ever blocking: a descriptor, or -1 for
// anything that is not a regular file (errno EISDIR for a folder, ENOENT for a pipe,
// a device or a socket).
int open_regular_file(const std::string& host_path);
// The same as a stream ("rb"); null when it is not a regular file.
FILE* fopen_regular_file(const std::string& host_path);
// Creates a new file beside target, exclusively and readable only by us, for
// writing: a handle, or -1. Its host path goes into temporary.
int dos_create_beside(const HostPath& target, HostPath& temporary);
// Reads up to count bytes: the number read (0 at the end), or -1.
long dos_read(int handle, void* buffer, std::size_t count);
// Function 42h from the start of the file: the new position, or -1.
long dos_seek(int handle, long offset);
// Writes all count bytes or fails; a full disk (or a drive's capacity reached) fails
// with "Disk Full During Handle Function".
bool dos_write(int handle, const void* buffer, std::size_t count);
// Function 68h: commits the file to the disk.
bool dos_commit(int handle);
bool dos_close(int handle);
// The drive a handle's file lies on (0 when none).
char dos_handle_drive(int handle);

// Replaces to by from (one step: readers see the old file or the new one).
bool dos_rename(const HostPath& from, const HostPath& to);
bool dos_remove(const HostPath& path);
bool dos_mkdir(const HostPath& path);
// Removes a file without asking anyone: clean-up on the way out of a program.
void dos_discard(const HostPath& path);
// Removes what dos_create_beside left beside target in runs that have ended.
void dos_discard_stale_beside(const HostPath& target);

}  // namespace pc
