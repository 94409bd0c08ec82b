// Text in the bitmap font 0 and the stroked fonts, horizontal or turned a quarter turn
// to read upwards.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>

#include "platform/fonts/fonts.h"
#include "platform/gfx/renderer.h"
#include "platform/gfx/text_layout.h"
#include "platform/machine/trace.h"
#include "platform/shown/shown_text.h"

namespace gfx {

namespace {

struct StrokeFace {
    int font;
    const fonts::StrokeFont* glyphs;
    int design_height;
};

constexpr StrokeFace FACES[] = {
    {TRIPLEX_FONT, &fonts::TRIPLEX, TRIPLEX_HEIGHT},
    {SMALL_FONT, &fonts::SMALL, SMALL_HEIGHT},
    {SANS_SERIF_FONT, &fonts::SANS_SERIF, SANS_SERIF_HEIGHT},
    {SCRIPT_FONT, &fonts::SCRIPT, SCRIPT_HEIGHT},
};

struct Ratio {
    int num, den;
};

// Stroked sizes 1-10 relative to the design size 4.
constexpr Ratio SIZE_FACTORS[] = {{3, 5}, {2, 3}, {3, 4}, {1, 1}, {4, 3},
                                  {5, 3}, {2, 1}, {8, 3}, {3, 1}, {4, 1}};
constexpr int MAX_SIZE = 10;
constexpr int DESIGN_SIZE = 4;
constexpr int BITMAP_CELL = 8;

const StrokeFace* stroke_face(int font) {
    for (const StrokeFace& f : FACES)
        if (f.font == font) return &f;
    return nullptr;
}

// Size 0 (a user scale in the DOS library) draws at the natural size.
int effective_size(const StrokeFace* face, int size) {
    return size > 0 ? size : face ? DESIGN_SIZE : 1;
}

struct Metrics {
    const StrokeFace* face;  // null for the bitmap font
    int size;
    double pixels_per_unit;  // stroked: along the text, per half unit
    int height;
};

Metrics metrics() {
    const textsettingstype& t = renderer().text;
    const StrokeFace* face = stroke_face(t.font);
    int size = effective_size(face, t.charsize);
    if (!face) return {nullptr, size, 0, BITMAP_CELL * size};
    Ratio factor = SIZE_FACTORS[size - 1];
    double height = double(face->design_height) * factor.num / factor.den;
    return {face, size, height / fonts::LINE_UNITS, int(std::lround(height))};
}

const fonts::StrokeGlyph& glyph(const Metrics& m, unsigned char c) {
    return m.face->glyphs->glyphs[c];
}

int width_of(const Metrics& m, std::string_view text) {
    if (!m.face) return BITMAP_CELL * m.size * int(text.size());
    long units = 0;
    for (unsigned char c : text) units += glyph(m, c).right - glyph(m, c).left;
    return int(std::lround(units * m.pixels_per_unit));
}

// Maps a position in the text (pixels along it, pixels down from its top edge) to the
// screen, turning vertical text so that it reads upwards.
struct Placement {
    TextBox box;
    bool vertical;

    PointF at(double along, double across) const {
        if (vertical) return {box.left + across, box.top + box.height - 1 - along};
        return {box.left + along, box.top + across};
    }
};

void draw_bitmap(const Placement& place, const Metrics& m, std::string_view text, int colour) {
    int n = m.size;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const uint8_t* rows = &fonts::BITMAP_8X8[std::size_t(uint8_t(text[i])) * BITMAP_CELL];
        for (int row = 0; row < BITMAP_CELL; ++row)
            for (int column = 0; column < BITMAP_CELL; ++column) {
                if (!(rows[row] & (0x80 >> column))) continue;
                double along =
                    double(int(i) * BITMAP_CELL + column) * n + (place.vertical ? n - 1 : 0);
                PointF corner = place.at(along, row * n);
                int x = int(corner.x), y = int(corner.y);
                fill_rect({x, y, x + n - 1, y + n - 1}, colour);
            }
    }
}

void draw_glyph_strokes(const fonts::StrokeFont& font, const fonts::StrokeGlyph& g,
                        auto&& to_screen, int colour) {
    std::vector<PointF> shape;
    auto finish = [&](bool fill) {
        if (fill) fill_polygon(shape, colour);
        for (std::size_t i = 0; i < shape.size(); ++i) {
            const PointF& a = shape[i];
            const PointF& b = shape[i + 1 < shape.size() ? i + 1 : i];
            raster_line(int(std::lround(a.x)), int(std::lround(a.y)), int(std::lround(b.x)),
                        int(std::lround(b.y)), colour);
        }
        shape.clear();
    };
    bool fill = false;
    for (int i = 0; i < g.count; ++i) {
        const fonts::StrokePoint& p = font.points[g.first + i];
        if (p.flags & fonts::STROKE_START) {
            finish(fill);
            fill = p.flags & fonts::STROKE_FILL;
        }
        shape.push_back(to_screen(p.x, p.y));
    }
    finish(fill);
}

// Glyph shapes are scaled so that capital height to descenders fills the box's rows
// exactly; the pen advances by the text's own scale, so the text spans its textwidth.
void draw_stroked(const Placement& place, const Metrics& m, std::string_view text, int colour) {
    double shape_scale = double(std::max(m.height - 1, 1)) / fonts::LINE_UNITS;
    double pen = 0;
    for (unsigned char c : text) {
        const fonts::StrokeGlyph& g = glyph(m, c);
        auto to_screen = [&](int x, int y) {
            return place.at(pen * m.pixels_per_unit + (x - g.left) * shape_scale,
                            (y - fonts::CAP_TOP) * shape_scale);
        };
        draw_glyph_strokes(*m.face->glyphs, g, to_screen, colour);
        pen += g.right - g.left;
    }
}

int justified(int at, int extent, int justification, int far_end) {
    if (justification == CENTER_TEXT) return at - extent / 2;
    return justification == far_end ? at - extent : at;
}

}  // namespace

TextBox text_box(int x, int y, std::string_view text) {
    const textsettingstype& t = renderer().text;
    Metrics m = metrics();
    int along = width_of(m, text), across = m.height;
    bool vertical = t.direction == VERT_DIR;
    int width = vertical ? across : along, height = vertical ? along : across;
    return {justified(screen_x(x), width, t.horiz, RIGHT_TEXT),
            justified(screen_y(y), height, t.vert, BOTTOM_TEXT), width, height};
}

std::string text_trace_line(const TextBox& box, std::string_view text) {
    const Renderer& r = renderer();
    char head[96];
    std::snprintf(head, sizeof head, "text %d %d %d %d %d %d ", box.left, box.top, r.text.font,
                  r.text.charsize, r.text.direction, r.colour);
    return head + pc::trace_quote(text);
}

void settextstyle(int font, int direction, int charsize) {
    Renderer& r = renderer();
    if (font != DEFAULT_FONT && !stroke_face(font)) {
        r.result = grInvalidFontNum;
        return;
    }
    if (direction != HORIZ_DIR && direction != VERT_DIR) {
        r.result = grError;
        return;
    }
    r.text.font = font;
    r.text.direction = direction;
    r.text.charsize = std::clamp(charsize, 0, MAX_SIZE);
}

void settextjustify(int horiz, int vert) {
    if (horiz < LEFT_TEXT || horiz > RIGHT_TEXT || vert < BOTTOM_TEXT || vert > TOP_TEXT) {
        renderer().result = grError;
        return;
    }
    renderer().text.horiz = horiz;
    renderer().text.vert = vert;
}

void gettextsettings(textsettingstype& settings) {
    settings = renderer().text;
}

void outtextxy(int x, int y, std::string_view text) {
    TextBox box = text_box(x, y, text);
    if (pc::tracing()) pc::trace(text_trace_line(box, text));
    const textsettingstype& settings = renderer().text;
    pc::note_text_drawn({box.left, box.top, box.width, box.height, renderer().colour, settings.font,
                         settings.charsize, settings.direction == VERT_DIR, std::string(text)});
    Placement place{box, renderer().text.direction == VERT_DIR};
    Metrics m = metrics();
    if (m.face)
        draw_stroked(place, m, text, renderer().colour);
    else
        draw_bitmap(place, m, text, renderer().colour);
    screen().touch();
}

int textwidth(std::string_view text) {
    return width_of(metrics(), text);
}

int textheight(std::string_view /*text: the font's height whatever the text*/) {
    return metrics().height;
}

}  // namespace gfx
