// Snapshot files of the screen: NAME.png always; in text mode also NAME.txt (25
// lines of 80 characters, CP437 as UTF-8) and NAME.attr (25 lines of 80 attributes,
// two upper-case hex digits each, nothing between them).
#pragma once

#include <string>

#include "platform/machine/machine.h"

namespace pc {

// The snapshot text files' contents.
std::string snapshot_text(const Display& display);
std::string snapshot_attributes(const Display& display);

// Writes the files into directory; false with a one-line reason on failure.
bool write_snapshot(const Machine& machine, const std::string& directory, const std::string& name,
                    std::string& error);

}  // namespace pc
