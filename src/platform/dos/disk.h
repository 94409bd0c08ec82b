// Free space of a drive (function 36h).
#pragma once

#include <cstdint>
#include <optional>

namespace pc {

// Bytes free on a drive (0 or a letter): the host file system's, and on a drive with
// a capacity at most the capacity less the bytes of the files under its folder.
std::optional<uint64_t> dos_free_space(char letter);

}  // namespace pc
