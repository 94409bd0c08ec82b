#include "calc/screens/spoken.h"

#include <array>
#include <cctype>
#include <utility>

#include "platform/machine/cp437.h"

namespace calc {

namespace {

using Said = std::pair<std::string_view, std::string_view>;

// Labels whose characters a synthesiser would not say as a user reads them.
constexpr std::array<Said, 25> KEY_WORDS = {{
    {"\xFB", "square root"},
    {"\xFC\xFB"
     "y",
     "n-th root of y"},
    {"~", "complement"},
    {"[x]", "whole part"},
    {"x\xFD", "x squared"},
    {"x\xFC", "x to the n"},
    {"10\xFC", "ten to the n"},
    {"e\xFC", "e to the n"},
    {"\xE3", "pi"},
    {"\xF1", "change sign"},
    {"\xF6", "divide"},
    {"x", "times"},
    {"-", "minus"},
    {"+", "plus"},
    {"=", "equals"},
    {".", "point"},
    {"\x10", "backspace"},
    {"\x11\xC4\xD9", "enter"},
    {"\x10r\xE9", "to polar"},
    {"\x10xy", "to rectangular"},
    {"x\x1Dy", "exchange x and y"},
    {"x\x10M", "x to memory"},
    {"DRG\x10", "D R G convert"},
    {"a\xAC", "fraction"},
    {"1/x", "reciprocal"},
}};

bool all_of(std::string_view text, const char* allowed) {
    return !text.empty() && text.find_first_not_of(allowed) == std::string_view::npos;
}

// "F0A" is "F 0 A": letters said one by one, not read as a word.
std::string spelled(std::string_view digits) {
    if (all_of(digits, "0123456789.")) return std::string(digits);
    std::string said;
    for (char c : digits) {
        if (!said.empty()) said += ' ';
        said += c;
    }
    return said;
}

// "-05" is "minus 5".
std::string exponent_words(std::string_view exponent) {
    std::string sign;
    if (exponent.starts_with('-') || exponent.starts_with('+')) {
        if (exponent[0] == '-') sign = "minus ";
        exponent.remove_prefix(1);
    }
    while (exponent.size() > 1 && exponent[0] == '0') exponent.remove_prefix(1);
    return sign + std::string(exponent);
}

std::string fraction_words(std::string_view text) {
    const std::size_t slash = text.find('/');
    const std::size_t blank = text.find(' ');
    const bool whole = blank != std::string_view::npos;
    const std::size_t numerator = whole ? blank + 1 : 0;
    std::string over = std::string(text.substr(numerator, slash - numerator)) + " over " +
                       std::string(text.substr(slash + 1));
    if (!whole) return over;
    return std::string(text.substr(0, blank)) + " and " + over;
}

}  // namespace

std::string number_words(std::string_view display) {
    while (display.starts_with(' ')) display.remove_prefix(1);
    while (display.ends_with(' ')) display.remove_suffix(1);
    if (display.starts_with('-')) return "minus " + number_words(display.substr(1));
    if (display == "inf") return "infinity";
    if (display == "nan") return "not a number";
    if (all_of(display, "0123456789 /") && display.find('/') != std::string_view::npos)
        return fraction_words(display);
    if (!all_of(display, "0123456789ABCDEF.+-e")) return pc::cp437_to_utf8(display);
    const std::size_t e = display.find('e');
    if (e == std::string_view::npos) return spelled(display);
    return spelled(display.substr(0, e)) + " times ten to the " +
           exponent_words(display.substr(e + 1));
}

std::string key_words(std::string_view label) {
    for (const auto& [shown, said] : KEY_WORDS)
        if (label == shown) return std::string(said);
    return pc::cp437_to_utf8(label);
}

}  // namespace calc
