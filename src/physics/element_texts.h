// The texts the element views show for a record's fields.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace physics {

inline constexpr int NUMBER_DIGITS = 7;
inline constexpr int ATOMIC_NUMBER_DIGITS = 3;
inline constexpr std::size_t DESCRIPTION_LINE = 70;
// Two box-drawing dashes (C4h): a value that is not known.
inline constexpr std::string_view UNKNOWN_VALUE = "\xC4\xC4";

// Rounded to digits significant digits, fixed or exponential as %g chooses, with
// trailing zeros and a trailing point dropped; any zero is "0".
std::string number_text(float value, int digits = NUMBER_DIGITS);
// The number and its unit, or UNKNOWN_VALUE for 0.
std::string value_text(float value, std::string_view unit);

// One line for up to 70 characters; else the first 70 and the rest.
std::pair<std::string, std::string> description_lines(std::string_view description);

// A stretch of the electron configuration, raised when it stood between "|" marks.
struct ConfigurationRun {
    std::string_view text;
    bool raised;
};

// The configuration in runs, in order: plain text, then after each "|" the raised
// text up to the next mark (an unpaired one raises the rest), then plain again.
// Plain runs may be empty; the marks belong to no run.
std::vector<ConfigurationRun> configuration_runs(std::string_view configuration);

// UNKNOWN_VALUE for a word marked ACID_BASE_UNKNOWN with neither character bit.
std::string acid_base_text(uint16_t acid_base);
// Codes without a name read "Unknown".
std::string_view crystal_structure_name(int code);
std::string_view element_type_name(int code);

}  // namespace physics
