// Pending operations, precedence and parentheses: tight operations first, then
// x and ÷, then + - and the logic operators, each class left to right.
#pragma once

#include <cstdint>
#include <optional>

#include "calc/state.h"

namespace calc {

void operator_key(Operator op);
void equals_key();
void open_parenthesis();
void close_parenthesis();
void exchange_key();
void tight_key(Tight operation);
void clear_all();
// Completes the tight operation waiting at the current level with the entry as its
// second operand. False after an error (the key that called it stops).
bool resolve_tight();

// a op b; the logic operators take a as a 32-bit integer and b_integer. Nothing after a
// division-by-zero error.
std::optional<long double> apply_operator(Operator op, long double a, long double b,
                                          int32_t b_integer);

}  // namespace calc
