/*
 * Works on path text character by character; the system is asked for nothing but the current drive
 * and directory. split_path cuts the drive off the front, then the directory up to the last
 * separator, then the extension off the back, so the four parts joined in order give the input
 * again. absolute_path decides from those parts what has to be put in front, and the two tests at
 * the end read the same parts.
 */
#include "installer/dos_names.h"

#include <cctype>

#include "platform/dos/paths.h"

namespace installer {

namespace {

bool is_separator(char c) {
    return c == '\\' || c == '/';
}

bool has_drive(std::string_view path) {
    return path.size() >= 2 && path[1] == ':' && std::isalpha(static_cast<unsigned char>(path[0]));
}

// The current directory of a drive with a separator at its end ("\" or "\DIR\").
std::string directory_with_separator(char letter) {
    // The root already ends in a separator, so adding one would give "\\"; an unknown directory
    // counts as the root.
    std::string directory = pc::dos_current_directory(letter).value_or("\\");
    return directory == "\\" ? directory : directory + "\\";
}

// A path with its drive keeps one kind of separator, as DOS shows it.
std::string with_backslashes(std::string path) {
    for (char& c : path)
        if (c == '/') c = '\\';
    return path;
}

}  // namespace

PathParts split_path(std::string_view path) {
    PathParts parts;
    if (has_drive(path)) {
        parts.drive = std::string(path.substr(0, 2));
        path.remove_prefix(2);
    }
    std::size_t last_separator = path.find_last_of("\\/");
    if (last_separator != std::string_view::npos) {
        parts.directory = std::string(path.substr(0, last_separator + 1));
        path.remove_prefix(last_separator + 1);
    }
    // ".." names a folder: a name of dots only has no extension.
    std::size_t dot = path.rfind('.');
    bool only_dots = path.find_first_not_of('.') == std::string_view::npos;
    // The folder is gone by now, so "\A.B\README" has no extension; a leading dot belongs to the
    // name, as in ".CFG".
    if (dot != std::string_view::npos && dot > 0 && !only_dots) {
        parts.extension = std::string(path.substr(dot));
        path = path.substr(0, dot);
    }
    parts.name = std::string(path);
    return parts;
}

std::string absolute_path(std::string_view path) {
    PathParts parts = split_path(path);
    if (!parts.drive.empty()) {
        if (!parts.directory.empty() || parts.name.empty() || parts.extension.empty())
            return with_backslashes(std::string(path));
        char letter = parts.drive[0];
        return with_backslashes(parts.drive + directory_with_separator(letter) +
                                std::string(path.substr(2)));
    }
    // Tested before the current drive is asked for: "/QUILLET" becomes "C:\QUILLET" whatever drive
    // is current, while "\QUILLET" goes to the current one.
    if (!path.empty() && path.front() == '/') return with_backslashes("C:" + std::string(path));
    char current = pc::dos_current_drive();
    // Without a current drive the path goes back as given, slashes included.
    if (!current) return std::string(path);
    std::string drive = std::string(1, current) + ":";
    if (!parts.directory.empty() && is_separator(parts.directory.front()))
        return with_backslashes(drive + std::string(path));
    return with_backslashes(drive + directory_with_separator(current) + std::string(path));
}

bool is_drive_root(const PathParts& parts) {
    return parts.directory.size() == 1 && is_separator(parts.directory[0]) && parts.name.empty() &&
           parts.extension.empty();
}

bool is_bare_drive(const PathParts& parts) {
    return !parts.drive.empty() && parts.directory.empty() && parts.name.empty() &&
           parts.extension.empty();
}

}  // namespace installer
