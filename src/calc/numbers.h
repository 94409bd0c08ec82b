// The calculator value (an 80-bit extended real) and its conversions to and
// from text and 32-bit integers.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace calc {

// The run-time decimal reader: optional blanks and sign, digits, optional point
// and digits, optional exponent; also the "inf" and "nan" words that results can
// be written as. Anything else (and the empty text) reads as 0.
long double text_to_value(std::string_view text);
// "%0.17Lg".
std::string value_to_text(long double value);
// Truncates toward zero and keeps the low 32 bits of the whole number, so values
// outside the 32-bit range wrap. The rule holds for any finite magnitude (the low
// bits of a whole number beyond 2^95 are all 0); infinities and NaNs give 0.
int32_t value_to_int32(long double value);
// The integer reader: the decimal reader's value truncated toward zero, saturating at
// the 32-bit limits (a point or an exponent counts, unlike in a plain digit reader).
int32_t text_to_int32(std::string_view text);

}  // namespace calc
