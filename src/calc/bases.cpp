/*
 * Converts number text with decimal text as the common form: to_decimal() reads a base,
 * from_decimal() writes one, and convert_base() chains the two. Binary and octal share one
 * positional reader, while hexadecimal has its own with different overflow behaviour. All three
 * writers share unsigned_digits(). Nothing here keeps state.
 */
#include "calc/bases.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdint>
#include <limits>

#include "calc/numbers.h"
#include "calc/state.h"

namespace calc {

namespace {

std::string unsigned_digits(int32_t value, unsigned radix) {
    static constexpr char DIGITS[] = "0123456789ABCDEF";
    // The cast turns a negative value into its two's complement pattern: -1 becomes 4294967295,
    // which radix 16 writes as "FFFFFFFF".
    auto pattern = static_cast<uint32_t>(value);
    std::string text;
    // The body runs once even for zero, which therefore gives "0" and not an empty text.
    do {
        text.push_back(DIGITS[pattern % radix]);
        pattern /= radix;
    } while (pattern != 0);
    std::reverse(text.begin(), text.end());
    return text;
}

std::string positional_to_decimal(std::string_view text, double radix) {
    int32_t sum = 0;
    int power = 0;
    for (auto c = text.rbegin(); c != text.rend(); ++c, ++power) {
        const int worth = static_cast<unsigned char>(*c) - 48;
        // Wrapping at each step lets a full pattern come back negative: 31 binary ones sum to
        // 2147483647, and the 32nd makes 4294967295, which wraps to -1.
        sum = value_to_int32(sum + worth * std::pow(radix, power));
    }
    return std::to_string(sum);
}

// Returns -1 for a character that is no hexadecimal digit, which is how hex_to_decimal() finds the
// end of the number.
int hex_digit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    const int lower = std::tolower(static_cast<unsigned char>(c));
    return lower >= 'a' && lower <= 'f' ? lower - 'a' + 10 : -1;
}

}  // namespace

std::string decimal_to_binary(std::string_view text) {
    return unsigned_digits(text_to_int32(text), 2);
}
std::string decimal_to_octal(std::string_view text) {
    return unsigned_digits(text_to_int32(text), 8);
}
std::string decimal_to_hex(std::string_view text) {
    return unsigned_digits(text_to_int32(text), 16);
}
std::string binary_to_decimal(std::string_view text) {
    return positional_to_decimal(text, 2);
}
std::string octal_to_decimal(std::string_view text) {
    return positional_to_decimal(text, 8);
}

std::string hex_to_decimal(std::string_view text) {
    std::size_t i = 0;
    while (i < text.size() && std::isspace(static_cast<unsigned char>(text[i]))) ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
    // The prefix is skipped only when a digit follows it; a bare "0x" is read as the digit 0,
    // ending at the x.
    if (i + 1 < text.size() && text[i] == '0' && (text[i + 1] == 'x' || text[i + 1] == 'X') &&
        i + 2 < text.size() && hex_digit(text[i + 2]) >= 0)
        i += 2;
    // The cap is one above the largest positive value so that -2147483648 stays reachable.
    // Applying it after each digit also keeps the 64-bit product from overflowing on long input.
    constexpr int64_t CAP = int64_t{1} << 31;
    int64_t magnitude = 0;
    for (; i < text.size() && hex_digit(text[i]) >= 0; ++i)
        magnitude = std::min(CAP, magnitude * 16 + hex_digit(text[i]));
    // "80000000" gives 2147483647 and "-80000000" gives -2147483648.
    const int64_t value =
        std::clamp<int64_t>(negative ? -magnitude : magnitude, std::numeric_limits<int32_t>::min(),
                            std::numeric_limits<int32_t>::max());
    return std::to_string(value);
}

std::string to_decimal(std::string_view text, int base) {
    switch (base) {
        case BIN:
            return binary_to_decimal(text);
        case OCT:
            return octal_to_decimal(text);
        case HEX:
            return hex_to_decimal(text);
        default:
            return std::string(text);
    }
}

std::string from_decimal(std::string_view text, int base) {
    switch (base) {
        case BIN:
            return decimal_to_binary(text);
        case OCT:
            return decimal_to_octal(text);
        case HEX:
            return decimal_to_hex(text);
        default:
            return std::string(text);
    }
}

std::string convert_base(std::string_view text, int from, int to) {
    // Equal bases return the text untouched, so leading zeros survive. Otherwise hexadecimal "1F"
    // goes to "31" and then to binary "11111".
    if (from == to) return std::string(text);
    return from_decimal(to_decimal(text, from), to);
}

}  // namespace calc
