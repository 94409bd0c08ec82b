// The two views of the element read last: a popup of the name and five numbers
// laid out like the chart's key box, or a full page of every field.
#pragma once

#include <string>

#include "physics/element_record.h"

namespace physics {

inline constexpr int ELEMENTARY_VIEW = 1;
inline constexpr int ADVANCED_VIEW = 2;

// Draws element_record in the view of the mode (any other mode draws nothing),
// over the popup or the cleared page the caller prepared. Shows the pointer at the
// end and leaves the text style as it last set it.
void draw_element_details(int mode);

// The page of a record as plain text (UTF-8): its name, then "label: value" a line
// each in the page's order, the description whole, the configuration's raised
// counts after "^", an unknown value as "unknown".
std::string element_page_text(const ElementRecord& record);

}  // namespace physics
