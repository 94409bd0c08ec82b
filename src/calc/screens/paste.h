// A clipboard text read as a user writes numbers and arithmetic, turned into the
// keys that type it.
#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "calc/keys.h"
#include "ui/pasted_number.h"

namespace calc {

// Longest clipboard text typed; a longer one is refused rather than typed for minutes.
inline constexpr std::size_t PASTE_LIMIT = 1000;

// Numbers are the digits of the base (0-9 and A-F in HEX) with at most one point;
// a "-" that starts a number is its sign (±); in DEC, "e" or "E" and digits after
// a number is its exponent (EXP), typed inside parentheses so that the display
// shows the whole number. + - * / ^ % ( ) = are their keys. The format's decimal
// separator is the point; blanks, line ends and thousands separators between
// thousands are ignored. Anything else refuses the whole text.
std::optional<std::vector<Key>> paste_keys(std::string_view text, int number_base,
                                           ui::NumberFormat format);

}  // namespace calc
