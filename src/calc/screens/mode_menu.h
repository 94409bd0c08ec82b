// The MODE key's menu: the selector keypad with the list of modes. No mode exists
// yet, so a confirmed number is accepted and dropped.
#pragma once

namespace calc {

// Returns with the calculator under the keypad restored and the pointer shown.
void mode_menu();

}  // namespace calc
