// The calculator's keys in fraction mode: a¼ and "dec", the fraction branches of
// √, x² and 1/x, and the steps the evaluation calls while fraction mode is on.
#pragma once

#include "calc/keys.h"
#include "calc/state.h"

namespace calc {

// a¼: the entry becomes the numerator and the denominator is typed next.
void fraction_key();
// "dec": the running fraction's decimal value becomes the entry.
void decimal_key();
// √, x² and 1/x on the operand fraction; false outside fraction mode or for
// other keys (the key then acts on the entry as usual).
bool fraction_function_key(Key key);

// Completes a fraction waiting for its denominator (typed into the entry); false
// after the zero-denominator error.
bool complete_fraction_entry();
// The first arithmetic or logic key of a calculation: the accumulator takes the
// level's numerator over the entry's denominator.
void load_fraction_from_entry();
// A pending +, -, x or ÷ carried out on the fraction record.
void fraction_operation(Operator op);
// "=" in fraction mode with result as the entry: the result fraction when an
// operation was carried out, otherwise the fraction entered, which the
// accumulator then holds so "dec" shows it.
void present_fraction_result(bool operation_carried_out, long double result);

// "(" in fraction mode: the level's running fraction waits for the parenthesis.
void open_fraction_parenthesis(Level& outer);
// ")" in fraction mode, back at the outer level: the parenthesis's fraction (its
// result, or the fraction entered when no operation ran in it) becomes the
// operand, as if the user had typed it, and the outer running fraction returns.
void close_fraction_parenthesis(Level& outer, bool operation_carried_out);

void show_operand_fraction();
void show_result_fraction();

}  // namespace calc
