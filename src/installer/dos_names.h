// DOS path text as the run-time library splits it: drive, directory, name, extension.
#pragma once

#include <string>
#include <string_view>

namespace installer {

struct PathParts {
    std::string drive;      // "C:" or empty
    std::string directory;  // "\QUILLET\" or empty; includes the last separator
    std::string name;
    std::string extension;  // ".EXE" or empty
};

PathParts split_path(std::string_view path);
// Puts the current drive and directory in front of a path that lacks them; a path
// beginning with "/" is on drive C:.
std::string absolute_path(std::string_view path);
// A drive root ("C:\") or a bare drive ("C:").
bool is_drive_root(const PathParts& parts);
bool is_bare_drive(const PathParts& parts);

}  // namespace installer
