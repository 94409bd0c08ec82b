// The reviewed table of corrections (data/element_overrides.txt): where the
// sources disagree, or a value breaks a physical rule, a row settles the value of
// one field of one element and names the reference it comes from.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace element_data {

struct Override {
    int element = 0;
    std::string field;  // a numeric field of the record, by its name
    double value = 0;   // 0: not known
    std::string reference;
};

// Lines "ELEMENT FIELD VALUE REFERENCE..."; blank lines and "#" lines are skipped.
// Throws on a malformed row, a row without a reference or a field given twice;
// the field names are checked by the caller, who knows them.
std::vector<Override> parse_overrides(std::string_view text);

}  // namespace element_data
