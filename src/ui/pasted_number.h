// Numbers as people copy them: the decimal separator and the thousands groups of
// the user's locale, blanks and line ends around them.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace ui {

struct NumberFormat {
    char point = '.';  // the decimal separator
    char group = ',';  // the thousands separator
};

// The user's numeric locale: where it writes a decimal comma, "." groups thousands.
NumberFormat user_number_format();

// The text with blanks, line ends and thousands separators (the format's group,
// the apostrophe, the no-break spaces) taken out and the decimal separator written
// as "."; nothing when a group separator does not stand between thousands (one to
// three digits before it, exactly three after it) or stands in a fraction.
std::optional<std::string> plain_number_text(std::string_view text, NumberFormat format);

}  // namespace ui
