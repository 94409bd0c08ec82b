// Where text lands: the kernel's text metrics, internal to src/platform/gfx.
#pragma once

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

// Design heights of the stroked fonts: pixels from capital height to descenders at
// size 4, the design size.
inline constexpr int TRIPLEX_HEIGHT = 28;
inline constexpr int SMALL_HEIGHT = 9;
inline constexpr int SANS_SERIF_HEIGHT = 28;
inline constexpr int SCRIPT_HEIGHT = 28;

}  // namespace gfx
