// Where text lands: the kernel's text metrics, internal to src/platform/gfx.
#pragma once

#include <string>
#include <string_view>

namespace gfx {

// Screen pixels [left, left + width) x [top, top + height).
struct TextBox {
    int left, top, width, height;
};

// The box outtextxy(x, y, text) draws in under the current text settings and viewport:
// textwidth along the text, textheight across it (turned for vertical text), placed by
// the justification (centre takes half, right and bottom the whole of the extent).
TextBox text_box(int x, int y, std::string_view text);

// The trace line of outtextxy: "text X Y FONT SIZE DIR COLOUR \"STRING\"", the box's
// top-left corner in screen coordinates and the current style and colour.
std::string text_trace_line(const TextBox& box, std::string_view text);

// Design heights of the stroked fonts: pixels from capital height to the descenders'
// bottom at size 4, the design size; capitals take 3/4 of it. The small font's 9 gives
// the 12-pixel line at size 5 that message boxes, listings and the display are laid
// out by. Triplex, sans-serif and script share 28 (21-pixel capitals), as large as the
// screens allow: the script title at size 6 spans 390 of the title box's 460 pixels,
// the about box's triplex lines at size 1 end at x = 506 of 540, and the sans-serif
// labels at size 3 keep a margin in their buttons ("Help" 50 of 80 pixels).
inline constexpr int TRIPLEX_HEIGHT = 28;
inline constexpr int SMALL_HEIGHT = 9;
inline constexpr int SANS_SERIF_HEIGHT = 28;
inline constexpr int SCRIPT_HEIGHT = 28;

}  // namespace gfx
