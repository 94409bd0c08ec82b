// The "System Message" box: a save area of its own, so it can open over a popup.
#pragma once

#include <array>
#include <string>

namespace ui {

using MessageLines = std::array<std::string, 3>;

// Mode 1 opens the box with the three lines, mode 2 closes it.
void message_panel(int mode, const MessageLines& lines);

}  // namespace ui
