#include "calc/logic.h"

#include "calc/state.h"

namespace calc {

namespace {

int32_t shift_left(int32_t a, unsigned count) {
    return count >= 32 ? 0 : static_cast<int32_t>(static_cast<uint32_t>(a) << count);
}

int32_t shift_right(int32_t a, unsigned count) {
    // >> on a negative value is arithmetic from C++20 on.
    return a >> (count >= 32 ? 31 : count);
}

}  // namespace

bool is_logic_operator(int op) {
    return op >= AND && op <= SHR && op != 11;
}

int32_t logic_operation(int op, int32_t a, int32_t b) {
    const unsigned count = static_cast<uint32_t>(b) & 0xFFu;
    switch (op) {
        case AND:
            return a & b;
        case OR:
            return a | b;
        case XOR:
            return a ^ b;
        case XNOR:
            return a ^ ~b;
        case NAND:
            return a & ~b;
        case NOR:
            return a | ~b;
        case SHL:
            return shift_left(a, count);
        case SHR:
            return shift_right(a, count);
        default:
            return 0;
    }
}

}  // namespace calc
