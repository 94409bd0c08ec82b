#include "calc/numbers.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>

namespace calc {

namespace {

bool is_digit(char c) {
    return c >= '0' && c <= '9';
}

std::size_t skip_digits(std::string_view text, std::size_t i) {
    while (i < text.size() && is_digit(text[i])) ++i;
    return i;
}

bool starts_with_word(std::string_view text, std::size_t i, std::string_view word) {
    if (text.size() - i < word.size()) return false;
    for (std::size_t k = 0; k < word.size(); ++k)
        if (std::tolower(static_cast<unsigned char>(text[i + k])) != word[k]) return false;
    return true;
}

// Length of the leading number the decimal reader accepts, 0 when there is none.
std::size_t number_prefix(std::string_view text) {
    std::size_t i = 0;
    while (i < text.size() && std::isspace(static_cast<unsigned char>(text[i]))) ++i;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
    if (starts_with_word(text, i, "inf") || starts_with_word(text, i, "nan")) return i + 3;
    const std::size_t digits_start = i;
    i = skip_digits(text, i);
    std::size_t digits = i - digits_start;
    if (i < text.size() && text[i] == '.') {
        const std::size_t after_point = skip_digits(text, i + 1);
        digits += after_point - i - 1;
        i = after_point;
    }
    if (digits == 0) return 0;
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
        std::size_t k = i + 1;
        if (k < text.size() && (text[k] == '+' || text[k] == '-')) ++k;
        const std::size_t end = skip_digits(text, k);
        if (end > k) i = end;
    }
    return i;
}

}  // namespace

long double text_to_value(std::string_view text) {
    const std::size_t length = number_prefix(text);
    if (length == 0) return 0;
    const std::string number(text.substr(0, length));
    return std::strtold(number.c_str(), nullptr);
}

std::string value_to_text(long double value) {
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%0.17Lg", value);
    return buffer;
}

int32_t value_to_int32(long double value) {
    if (!std::isfinite(value)) return 0;
    constexpr long double TWO_32 = 4294967296.0L;
    long double low = std::fmod(std::trunc(value), TWO_32);  // exact
    if (low < 0) low += TWO_32;
    return static_cast<int32_t>(static_cast<uint32_t>(low));
}

int32_t text_to_int32(std::string_view text) {
    // Read as the value written, so that a number in exponent form ("1e+17",
    // "6.67e-11") counts whole and not by its leading digits.
    const long double value = std::trunc(text_to_value(text));
    if (std::isnan(value)) return 0;
    return static_cast<int32_t>(std::clamp<long double>(value, INT32_MIN, INT32_MAX));
}

}  // namespace calc
