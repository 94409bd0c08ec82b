// Drive letters and the host folders behind them: QUILLET_DRIVES, comma separated
// "A=/path[:CAPACITY_BYTES]"; C: is "/" unless the value maps C: itself.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace pc {

struct Drive {
    char letter = 'C';                 // upper case
    std::string folder;                // absolute host path, no trailing "/" (except "/")
    std::optional<uint64_t> capacity;  // bytes the drive holds, when limited
    bool write_protected = false;      // the program's own drive (see with_program_drive)
};

// Parses a drive table; nothing (and a one-line reason in error) when malformed.
std::optional<std::vector<Drive>> parse_drive_table(std::string_view text, std::string& error);
// False (and a one-line reason in error) when a drive's folder is missing or is not a
// folder: a value naming one is malformed. A folder that goes away later in the run
// is a drive with no disk in it.
bool drive_folders_exist(const std::vector<Drive>& drives, std::string& error);
// DOS knows a program only by a drive and folder: when no drive holds the program's
// folder, it becomes a write-protected drive of its own, the first free letter from
// C: on. Nothing when every letter is taken.
std::optional<std::vector<Drive>> with_program_drive(std::vector<Drive> drives,
                                                     const std::string& program_folder);

// The process's drive table: QUILLET_DRIVES on first use (a malformed value is one
// line on standard error and exit code 125), with the program's drive.
const std::vector<Drive>& drive_table();
// Replaces the table (tests, and programs that map drives themselves) and forgets
// the drives' remembered current folders.
void set_drive_table(std::vector<Drive> drives);

// The current folder (a host path) a drive that is not current keeps for when it
// is current again; nothing when none is remembered.
std::optional<std::string> remembered_folder(char letter);
void remember_folder(char letter, std::string host_path);

// The folder of the process's own executable ("/" when it cannot be read).
std::string program_folder();

// The mapped drive of a letter (any case), or null.
const Drive* find_drive(char letter);
// True when path is folder or lies below it (both absolute, no trailing "/").
bool host_path_within(std::string_view path, std::string_view folder);
// The drive whose folder holds the host path (the longest match), or null.
const Drive* drive_of_host_path(std::string_view host_path);

// A missing folder is a drive with no disk in it.
bool drive_ready(const Drive& drive);
// A folder without write bits or on a read-only file system is a write-protected disk
// (for every user: the whole disk, as a floppy's tab protects it).
bool drive_write_protected(const Drive& drive);

}  // namespace pc
