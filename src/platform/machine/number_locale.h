// The user's way of writing numbers, from the numeric locale of the environment.
#pragma once

namespace pc {

// The decimal separator of LC_NUMERIC (as LC_ALL, LC_NUMERIC and LANG choose it):
// ',' where the locale writes a decimal comma, '.' everywhere else, including a
// locale that is not installed. The program's own locale stays "C".
char locale_decimal_separator();

}  // namespace pc
