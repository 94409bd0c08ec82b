// The installer's own lines, shown in every box and report.
#pragma once

namespace installer {

inline constexpr const char* TITLE_LINE = "Installation Of Quillet Ver 1.00. ";
inline constexpr const char* BANNER_LINE = "Scientific Calculator Suite for the PC";

}  // namespace installer
