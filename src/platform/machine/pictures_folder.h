// Where pictures the user asks for (screenshots, saved graphs) are written.
#pragma once

#include <filesystem>
#include <string>

namespace pc {

// XDG_PICTURES_DIR when set, else ~/Pictures when that folder exists, else the
// current folder.
std::filesystem::path pictures_folder();

// The first name PREFIX-NNN.png (NNN from 001) not yet taken in folder.
std::filesystem::path next_numbered_picture(const std::filesystem::path& folder,
                                            const std::string& prefix);

}  // namespace pc
