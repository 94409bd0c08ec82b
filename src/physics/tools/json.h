// Just enough JSON for the element data: objects, arrays, strings, numbers and
// the three literals. Errors throw with the byte offset.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace element_data {

struct JsonValue {
    enum class Kind { null, boolean, number, string, array, object } kind = Kind::null;
    bool boolean = false;
    double number = 0;
    std::string text;  // strings, and the source text of numbers
    std::vector<JsonValue> items;
    std::map<std::string, JsonValue> members;

    // A member, or a null value when there is none.
    const JsonValue& operator[](const std::string& key) const;
};

JsonValue parse_json(std::string_view text);

}  // namespace element_data
