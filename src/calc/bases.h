// Rewriting a number's text between binary, octal, decimal and hexadecimal.
// All integers are 32-bit two's complement.
#pragma once

#include <string>
#include <string_view>

namespace calc {

// The decimal text read as an integer (the fraction dropped) and written as an
// unsigned 32-bit pattern without leading zeros; hexadecimal in upper case.
std::string decimal_to_binary(std::string_view text);
std::string decimal_to_octal(std::string_view text);
std::string decimal_to_hex(std::string_view text);
// Every character, from the last, counts (code - 48) times a power of the base;
// the sum wraps to 32 bits after each character.
std::string binary_to_decimal(std::string_view text);
std::string octal_to_decimal(std::string_view text);
// A signed hexadecimal reading (blanks, sign, optional "0x") that saturates at the
// 32-bit limits.
std::string hex_to_decimal(std::string_view text);

// By number base (0 BIN, 1 OCT, 2 DEC, 3 HEX); DEC leaves the text as it is. A
// conversion between two other bases goes through decimal.
std::string to_decimal(std::string_view text, int base);
std::string from_decimal(std::string_view text, int base);
std::string convert_base(std::string_view text, int from, int to);

}  // namespace calc
