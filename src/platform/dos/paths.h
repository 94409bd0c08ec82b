// DOS paths (C:\DIR\NAME.EXT, either slash, any letter case) and the host paths behind
// them. A path beginning with "/" is on drive C:; a relative one starts at the
// current directory. Each component matches a host entry case-insensitively, the
// exact case first; NAME.EXE also matches NAME (an executable first, else any entry of
// that name). Components that do not exist yet are the names to create: lower case,
// and NAME.EXE as name.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace pc {

struct HostPath {
    std::string path;     // absolute host path
    char drive = 0;       // its drive letter; 0 when it lies on no mapped drive
    bool exists = false;  // every component was found
};

// Resolves a DOS path. Fails (extended error set) for an unmapped drive, a ".." above
// the root, a name under a file, or an empty path. A drive without its disk goes to
// the critical-error handler first.
std::optional<HostPath> dos_resolve(std::string_view dos_path);

// The DOS form (X:\DIR\NAME) of a host path, when a mapped drive holds it.
std::optional<std::string> dos_path_from_host(std::string_view host_path);

// The current drive: the one whose folder holds the process's current directory (0
// when none does).
char dos_current_drive();
// Makes a mapped drive current (its remembered directory becomes the current one).
bool dos_set_current_drive(char letter);
// The current directory of a drive without the drive ("\", "\DIR\SUB").
std::optional<std::string> dos_current_directory(char letter);
// Changes the current directory of the path's drive (the current drive's is the
// process's own).
bool dos_chdir(std::string_view dos_path);

// The program's folder in DOS form ("C:\home\ann\quillet"), from /proc/self/exe.
std::optional<std::string> dos_program_directory();

// Upper and lower case of the ASCII letters of a DOS name; other bytes stay.
std::string dos_upper(std::string_view text);
std::string dos_lower(std::string_view text);
bool dos_same_name(std::string_view a, std::string_view b);

}  // namespace pc
