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

bool is_logic_operator(Operator op) {
    return op >= Operator::logic_and && op <= Operator::shr;
}

int32_t logic_operation(Operator op, int32_t a, int32_t b) {
    const unsigned count = static_cast<uint32_t>(b) & 0xFFu;
    switch (op) {
        case Operator::logic_and:
            return a & b;
        case Operator::logic_or:
            return a | b;
        case Operator::logic_xor:
            return a ^ b;
        case Operator::logic_xnor:
            return a ^ ~b;
        case Operator::logic_nand:
            return ~(a & b);
        case Operator::logic_nor:
            return ~(a | b);
        case Operator::shl:
            return shift_left(a, count);
        case Operator::shr:
            return shift_right(a, count);
        default:
            return 0;
    }
}

}  // namespace calc
