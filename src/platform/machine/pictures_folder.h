// Where pictures the user asks for (screenshots, saved graphs) are written.
#pragma once

#include <filesystem>
#include <string>

namespace pc {

// XDG_PICTURES_DIR when set, else ~/Pictures when that folder exists, else the
// current folder.
std::filesystem::path pictures_folder();

// The first name PREFIX-NNN.png (NNN from 001) whose number no entry of folder
// has as PREFIX-NNN.png, .svg or .csv.
std::filesystem::path next_numbered_picture(const std::filesystem::path& folder,
                                            const std::string& prefix);

// Writes bytes to a file that must not exist yet (never over another file); a file
// left half written is removed. 0, or the system's error number (EEXIST when the
// name was taken meanwhile).
int write_new_file(const std::filesystem::path& path, const std::string& bytes);

}  // namespace pc
