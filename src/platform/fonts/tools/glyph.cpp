#include "glyph.h"

#include <utility>

#include "platform/fonts/fonts.h"

namespace fontgen {

namespace {

template <typename F>
Glyph mapped(Glyph glyph, F transform) {
    for (auto& stroke : glyph.strokes)
        for (auto& point : stroke.points) point = transform(point);
    return glyph;
}

int rounded_div(int value, int den) {
    return value >= 0 ? (2 * value + den) / (2 * den) : -((-2 * value + den) / (2 * den));
}

constexpr int CAP_MIDDLE_TWICE = fonts::CAP_TOP + fonts::BASELINE;

}  // namespace

Glyph translated(Glyph glyph, int dx, int dy) {
    glyph = mapped(std::move(glyph), [&](Point p) { return Point{p.x + dx, p.y + dy}; });
    glyph.left += dx;
    glyph.right += dx;
    return glyph;
}

Glyph scaled(Glyph glyph, int num, int den, int centre_y) {
    auto scale = [&](int v) { return rounded_div(v * num, den); };
    glyph = mapped(std::move(glyph), [&](Point p) {
        return Point{scale(p.x), centre_y + scale(p.y - centre_y)};
    });
    glyph.left = scale(glyph.left);
    glyph.right = scale(glyph.right);
    return glyph;
}

Glyph turned(Glyph glyph) {
    int sum_x = glyph.left + glyph.right;
    glyph = mapped(std::move(glyph), [&](Point p) {
        return Point{sum_x - p.x, CAP_MIDDLE_TWICE - p.y};
    });
    return glyph;
}

Glyph overlaid(Glyph base, const Glyph& extra) {
    int dx = (base.left + base.right - extra.left - extra.right) / 2;
    for (auto& stroke : translated(extra, dx, 0).strokes) base.strokes.push_back(stroke);
    return base;
}

Glyph joined(Glyph first, const Glyph& second) {
    Glyph moved = translated(second, first.right - second.left, 0);
    for (auto& stroke : moved.strokes) first.strokes.push_back(stroke);
    first.right = moved.right;
    return first;
}

}  // namespace fontgen
