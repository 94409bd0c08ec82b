// 32-bit logic and shift operations.
#pragma once

#include <cstdint>

#include "calc/state.h"

namespace calc {

// The logic operators on a (the accumulator) and b (the entry). XNOR, NAND and NOR
// are the complements of XOR, AND and OR (a XOR ~b equals ~(a XOR b)). Shifts take the low 8 bits
// of b as the count: SHL by 32 or more gives 0; SHR by 32 or more gives 0 or -1, the sign filling
// every bit.
int32_t logic_operation(Operator op, int32_t a, int32_t b);
bool is_logic_operator(Operator op);

}  // namespace calc
