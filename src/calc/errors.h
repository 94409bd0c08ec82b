// The numbered calculator errors and the argument check of the function keys.
#pragma once

#include <string_view>

namespace calc {

inline constexpr std::string_view SQRT_NAME = "\xFB";  // the √ key's label

inline constexpr std::string_view ERROR_DIVISION = "ERROR 0 :Division by ZERO";
inline constexpr std::string_view ERROR_TRIG_DIVISION = "ERROR 0 :Division By Zero";
inline constexpr std::string_view ERROR_SQRT = "ERROR 1 :Can't calculate Sqrt of a negative number";
inline constexpr std::string_view ERROR_ZERO_ARGUMENT = "ERROR 2 :Argument can't be ZERO";
inline constexpr std::string_view ERROR_UNDEFINED = "ERROR 3 :Result Is Undefined (OverFlow)";
inline constexpr std::string_view ERROR_OVERFLOW = "ERROR 3 :Overflow";
inline constexpr std::string_view ERROR_OUTSIDE_ONE =
    "ERROR 4 :Argument can't be greater than 1 or less than -1";
inline constexpr std::string_view ERROR_INSIDE_ONE = "ERROR 4 :Argument can't be between 1 and -1";
inline constexpr std::string_view ERROR_FRACTION_FACTORIAL =
    "ERROR 5 :Can't Calculate n! Of A Floating Point Number";
inline constexpr std::string_view ERROR_NEGATIVE_FACTORIAL =
    "ERROR 6 :Can't Calculate n! Of A Negative Number";

// True when v is acceptable for the operation of that name (its key label: "/",
// SQRT_NAME, "ln", "log", "Cosec", "Tan", "Cot", "ASin", "ACos", "ACosec", "ASec",
// "ACot", "n!"; Tan and Cot take degrees). Otherwise the error is shown, the
// calculation reset and the user's clear awaited; the caller then abandons its key.
bool check_argument(long double v, std::string_view name);

// Shows the error, resets the calculation, waits for the clear and shows "0".
void report_error(std::string_view text);
// The reset of the all-clear, without its drawing: memories, base, angle unit and
// the a/b registers survive.
void reset_calculation();

}  // namespace calc
