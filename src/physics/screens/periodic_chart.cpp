/*
 * Paints the periodic table screen from fixed pixel coordinates, in layers: background and filled
 * outline, grid, the separate lower rows, key box, captions, and last the element symbols. Later
 * layers lie on top of earlier ones, so the order of calls in draw_periodic_chart matters. The
 * steps share the graphics library's current colour, fill, line and text settings, and some rely
 * on what an earlier step left set. Cells are 34 pixels wide and 50 high, and the coordinate
 * tables and the loops all repeat that size, so a change to it must be made in each of them.
 */
#include "physics/screens/periodic_chart.h"

#include <string_view>

#include "physics/chart_cells.h"
#include "platform/gfx/graphics.h"
#include "ui/colours.h"
#include "ui/input.h"

namespace physics {

namespace {

using gfx::line;
using gfx::outtextxy;
using gfx::setcolor;

struct Text {
    int x, y;
    ui::Colour colour;
    std::string_view text;
};

struct Line {
    int x1, y1, x2, y2;
};

// Corners as x, y pairs: 38 numbers make 19 points, the last repeating the first to close the
// shape. The notch from x 83 to 117 below y 265 leaves one column out of the bottom two rows.
constexpr int OUTLINE[] = {15,  15,  49,  15,  49, 65,  83, 65,  83,  165, 423, 165, 423,
                           65,  593, 65,  593, 15, 627, 15, 627, 315, 423, 315, 423, 365,
                           117, 365, 117, 265, 83, 265, 83, 365, 15,  365, 15,  15};
// Goes one cell down, then one cell right, from (423, 65) to (559, 315).
constexpr int STAIRCASE[] = {423, 65,  423, 115, 457, 115, 457, 165, 491, 165,
                             491, 215, 525, 215, 525, 265, 559, 265, 559, 315};

// What the two loops in draw_grid do not cover: the horizontals and the irregular verticals. x =
// 593 is here as well because its line starts at y 15, above the loop's 65.
constexpr Line GRID_LINES[] = {
    {15, 15, 15, 365},   {49, 15, 49, 365},    {83, 65, 83, 365},    {593, 15, 593, 315},
    {627, 15, 627, 315}, {15, 15, 49, 15},     {593, 15, 627, 15},   {15, 65, 83, 65},
    {423, 65, 627, 65},  {15, 115, 83, 115},   {423, 115, 627, 115}, {15, 165, 627, 165},
    {15, 215, 627, 215}, {15, 265, 627, 265},  {15, 315, 83, 315},   {117, 315, 627, 315},
    {15, 365, 83, 365},  {117, 365, 287, 365},
};

constexpr Text CENTRED_LABELS[] = {
    {8, 40, ui::BLACK, "1"},     {8, 90, ui::BLACK, "2"},     {8, 140, ui::BLACK, "3"},
    {8, 190, ui::BLACK, "4"},    {8, 240, ui::BLACK, "5"},    {8, 290, ui::BLACK, "6"},
    {8, 340, ui::BLACK, "7"},    {32, 8, ui::BLACK, "I"},     {66, 57, ui::BLACK, "II"},
    {440, 57, ui::BLACK, "III"}, {474, 57, ui::BLACK, "IV"},  {508, 57, ui::BLACK, "V"},
    {542, 57, ui::BLACK, "VI"},  {576, 57, ui::BLACK, "VII"}, {610, 8, ui::BLACK, "O"},
};

// The sample cell of the key box, hydrogen's numbers.
constexpr Text KEY_SAMPLE[] = {
    {252, 78, ui::WHITE, "H"},       {212, 42, ui::YELLOW, "1"},     {278, 42, ui::MAGENTA, "2.1"},
    {220, 78, ui::LIGHT_BLUE, "37"}, {252, 110, ui::LIGHT_RED, "1"},
};

constexpr Text KEY_CAPTIONS_RIGHT[] = {
    {200, 42, ui::YELLOW, "Atomic Number \xC4\xC4\xC4>"},
    {200, 78, ui::LIGHT_BLUE, "Atomic Radius \xC4\xC4\xC4>"},
    {310, 138, ui::LIGHT_RED, "Relative Atomic Mass"},
};

// A \xC4 escape also swallows hex digits that follow it, so text straight after one must not begin
// with 0-9 or A-F.
constexpr Text KEY_CAPTIONS_LEFT[] = {
    {305, 42, ui::MAGENTA, "<\xC4\xC4\xC4 Electro Negativity"},
    {305, 85, ui::BLACK, "<\xC4\xC4\xC4 1st Ionization-"},
    {305, 95, ui::BLACK, "     energy"},
    {432, 325, ui::BLACK, "Black  \xC4\xC4\xC4> SOLID"},
    {432, 335, ui::YELLOW, "Yellow \xC4\xC4\xC4> GAS"},
    {432, 345, ui::LIGHT_BLUE, "Blue   \xC4\xC4\xC4> LIQUID"},
    {432, 355, ui::WHITE, "White  \xC4\xC4\xC4> SYNTHETICALLY PREPARED"},
};

// Sets only the colour. Font, size, direction and justification come from the caller, so one table
// can hold texts of one style only.
template <std::size_t N>
void draw_texts(const Text (&texts)[N]) {
    for (const Text& t : texts) {
        setcolor(t.colour);
        outtextxy(t.x, t.y, t.text);
    }
}

void draw_table_body() {
    gfx::setfillstyle(gfx::SOLID_FILL, ui::BLUE);
    gfx::bar(1, 1, 638, 478);
    gfx::setlinestyle(gfx::SOLID_LINE, 0, gfx::NORM_WIDTH);
    setcolor(ui::WHITE);
    gfx::setfillstyle(gfx::SOLID_FILL, ui::LIGHT_RED);
    gfx::fillpoly(std::size(OUTLINE) / 2, OUTLINE);
    gfx::setlinestyle(gfx::SOLID_LINE, 0, gfx::THICK_WIDTH);
    gfx::drawpoly(std::size(STAIRCASE) / 2, STAIRCASE);
    // Without this reset the grid lines drawn next would be thick too.
    gfx::setlinestyle(gfx::SOLID_LINE, 0, gfx::NORM_WIDTH);
}

void draw_grid() {
    setcolor(ui::WHITE);
    for (int x = 117; x <= 423; x += 34) line(x, 165, x, 365);
    for (int x = 457; x <= 593; x += 34) line(x, 65, x, 315);
    for (const Line& l : GRID_LINES) line(l.x1, l.y1, l.x2, l.y2);
}

void draw_lower_rows() {
    // Filled with the light red left by draw_table_body and outlined in the white left by
    // draw_grid. Depth 0 keeps the bar flat, and its 510 pixels of width hold 15 columns of 34.
    gfx::bar3d(117, 370, 627, 470, 0, 0);
    line(117, 420, 627, 420);
    for (int x = 151; x <= 593; x += 34) line(x, 370, x, 470);
}

void draw_key_box() {
    setcolor(ui::BLACK);
    gfx::rectangle(203, 30, 303, 130);
    gfx::settextstyle(gfx::DEFAULT_FONT, gfx::HORIZ_DIR, 1);
    gfx::settextjustify(gfx::LEFT_TEXT, gfx::TOP_TEXT);
    outtextxy(240, 20, "KEY");
    gfx::settextjustify(gfx::CENTER_TEXT, gfx::CENTER_TEXT);
    draw_texts(CENTRED_LABELS);
    gfx::settextstyle(gfx::DEFAULT_FONT, gfx::HORIZ_DIR, 2);
    draw_texts(KEY_SAMPLE);
    // The vertical text needs a style of its own, so it cannot be a row of KEY_SAMPLE.
    gfx::settextstyle(gfx::DEFAULT_FONT, gfx::VERT_DIR, 2);
    setcolor(ui::BLACK);
    outtextxy(290, 85, "1310");
}

void draw_captions() {
    gfx::settextstyle(gfx::SMALL_FONT, gfx::HORIZ_DIR, 4);
    gfx::settextjustify(gfx::RIGHT_TEXT, gfx::CENTER_TEXT);
    draw_texts(KEY_CAPTIONS_RIGHT);
    gfx::settextjustify(gfx::LEFT_TEXT, gfx::CENTER_TEXT);
    draw_texts(KEY_CAPTIONS_LEFT);
}

void draw_symbols() {
    gfx::settextjustify(gfx::CENTER_TEXT, gfx::CENTER_TEXT);
    gfx::settextstyle(gfx::DEFAULT_FONT, gfx::HORIZ_DIR, 1);
    for (const CellLabel& label : cell_labels()) {
        setcolor(label.colour);
        outtextxy(label.x, label.y, label.symbol);
    }
}

}  // namespace

void draw_periodic_chart() {
    ui::mouse.hide();
    draw_table_body();
    draw_grid();
    draw_lower_rows();
    draw_key_box();
    draw_captions();
    draw_symbols();
    ui::mouse.show();
}

}  // namespace physics
