// The element list of the Blue Obelisk Data Repository (elements.xml): for each
// atomic number, its properties by dictionary name ("bo:mass" -> "55.845").
#pragma once

#include <map>
#include <string>
#include <string_view>

namespace element_data {

using BodrElement = std::map<std::string, std::string>;

// Throws when an atom has no atomic number.
std::map<int, BodrElement> parse_bodr_elements(std::string_view xml);

}  // namespace element_data
