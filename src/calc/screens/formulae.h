// The FORMULAE key's menu: it offers to enter and to solve a formula, neither of
// which exists yet, so both choices answer with a message.
#pragma once

namespace calc {

// The FORMULAE key: the menu over the keypad; the entry is emptied afterwards.
void formulae_key();
// Called and returning with the pointer hidden.
void formulae_menu();

}  // namespace calc
