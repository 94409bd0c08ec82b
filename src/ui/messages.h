// Texts that more than one screen shows.
#pragma once

#include <string_view>

namespace ui {

inline constexpr std::string_view NOT_AVAILABLE = "This Function Is Currently NOT Available !";
inline constexpr std::string_view NOT_ENOUGH_MEMORY = "ERROR  :Not Enough Memory  -->Press Any Key";

}  // namespace ui
