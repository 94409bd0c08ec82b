#include "ui/pasted_number.h"

#include "platform/machine/number_locale.h"

namespace ui {

namespace {

bool is_digit(char c) {
    return c >= '0' && c <= '9';
}

// Blanks, line ends, apostrophes and the no-break and narrow no-break spaces in UTF-8.
std::string without_blanks(std::string_view text) {
    std::string kept;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const std::string_view rest = text.substr(i);
        if (rest.starts_with("\xC2\xA0")) {
            i += 1;
        } else if (rest.starts_with("\xE2\x80\xAF")) {
            i += 2;
        } else if (std::string_view(" \t\r\n'").find(text[i]) == std::string_view::npos) {
            kept += text[i];
        }
    }
    return kept;
}

std::size_t digits_before(std::string_view text, std::size_t at) {
    std::size_t n = 0;
    while (n < at && is_digit(text[at - n - 1])) ++n;
    return n;
}

std::size_t digits_after(std::string_view text, std::size_t at) {
    std::size_t n = 0;
    while (at + 1 + n < text.size() && is_digit(text[at + 1 + n])) ++n;
    return n;
}

}  // namespace

NumberFormat user_number_format() {
    if (pc::locale_decimal_separator() == ',') return {',', '.'};
    return {};
}

std::optional<std::string> plain_number_text(std::string_view text, NumberFormat format) {
    const std::string kept = without_blanks(text);
    std::string plain;
    bool in_fraction = false;
    for (std::size_t i = 0; i < kept.size(); ++i) {
        const char c = kept[i];
        if (c == format.group) {
            const std::size_t before = digits_before(kept, i);
            if (in_fraction || before == 0 || before > 3 || digits_after(kept, i) != 3)
                return std::nullopt;
        } else if (c == format.point) {
            in_fraction = true;
            plain += '.';
        } else {
            in_fraction = in_fraction && is_digit(c);
            plain += c;
        }
    }
    return plain;
}

}  // namespace ui
