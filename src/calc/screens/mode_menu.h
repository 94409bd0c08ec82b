// The MODE key's menu: the selector keypad in the MODE context. No mode exists
// yet, so a confirmed number is accepted and dropped.
#pragma once

#include <string_view>

namespace calc {

inline constexpr std::string_view NOT_ENOUGH_MEMORY = "ERROR  :Not Enough Memory  -->Press Any Key";

// Returns with the calculator under the keypad restored and the pointer shown.
void mode_menu();

}  // namespace calc
