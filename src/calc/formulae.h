// The FORMULAE key's menu: it offers to enter and to solve a formula, neither of
// which exists yet, so both choices answer with a message.
#pragma once

namespace calc {

// Called and returning with the pointer hidden.
void formulae_menu();

}  // namespace calc
