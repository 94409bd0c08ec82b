/*
 * Turns window settings into text and back. Parsing splits the text at commas and converts the
 * fields strictly, so one bad field rejects the whole; formatting writes the same fields in the
 * same order, and its result parses again while the scale is within 1 to MAX_SCALE.
 */
#include "platform/backend/sdl/window_settings.h"

#include <charconv>
#include <vector>

#include "platform/backend/sdl/scaling.h"

namespace pc::sdl {

namespace {

// Empty fields are kept: "1,,2" gives three and an empty text gives one. The views point into
// text, which must outlive them.
std::vector<std::string_view> fields_of(std::string_view text) {
    std::vector<std::string_view> fields;
    size_t start = 0;
    while (true) {
        size_t end = text.find(',', start);
        fields.push_back(text.substr(start, end - start));
        if (end == std::string_view::npos) return fields;
        start = end + 1;
    }
}

std::optional<int> integer_of(std::string_view text) {
    int value = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text must be the number: "12x" stops before its end and is refused.
    if (text.empty() || error != std::errc() || end != text.data() + text.size()) {
        return std::nullopt;
    }
    return value;
}

}  // namespace

std::optional<int> parse_scale(std::string_view text) {
    if (text.size() != 1) return std::nullopt;  // one digit: "01" is no scale
    std::optional<int> scale = integer_of(text);
    if (!scale || *scale < 1 || *scale > MAX_SCALE) return std::nullopt;
    return scale;
}

std::optional<WindowPlace> parse_window_place(std::string_view text) {
    std::vector<std::string_view> fields = fields_of(text);
    if (fields.size() < 3 || fields.size() > 4) return std::nullopt;
    std::optional<int> x = integer_of(fields[0]), y = integer_of(fields[1]);
    std::optional<int> scale = parse_scale(fields[2]);
    if (!x || !y || !scale) return std::nullopt;
    if (fields.size() == 4 && fields[3] != "full") return std::nullopt;
    return WindowPlace{*x, *y, *scale, fields.size() == 4};
}

std::string format_window_place(const WindowPlace& place) {
    std::string text =
        std::to_string(place.x) + ',' + std::to_string(place.y) + ',' + std::to_string(place.scale);
    if (place.full_screen) text += ",full";
    return text;
}

}  // namespace pc::sdl
