// The two views of the element read last: a popup of the name and five numbers
// laid out like the chart's key box, or a full page of every field.
#pragma once

namespace physics {

inline constexpr int ELEMENTARY_VIEW = 1;
inline constexpr int ADVANCED_VIEW = 2;

// Draws element_record in the view of the mode (any other mode draws nothing),
// over the popup or the cleared page the caller prepared. Shows the pointer at the
// end and leaves the text style as it last set it.
void draw_element_details(int mode);

}  // namespace physics
