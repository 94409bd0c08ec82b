#include <cmath>
#include <numbers>
#include <sstream>
#include <stdexcept>

#include "stroke_font.h"

namespace fontgen {

namespace {

Point parse_point(const std::string& token) {
    Point p;
    char comma;
    std::istringstream in(token);
    if (!(in >> p.x >> comma >> p.y) || comma != ',')
        throw std::runtime_error("bad point " + token);
    return {2 * p.x, 2 * p.y};
}

Stroke circle(const std::string& token, bool fill) {
    std::istringstream in(token);
    int x, y, r;
    char c1, c2;
    if (!(in >> x >> c1 >> y >> c2 >> r)) throw std::runtime_error("bad circle " + token);
    Stroke stroke{{}, fill};
    constexpr int SIDES = 16;
    for (int i = 0; i <= SIDES; ++i) {
        double a = 2 * std::numbers::pi * i / SIDES;
        stroke.points.push_back({int(std::lround(2 * (x + r * std::cos(a)))),
                                 int(std::lround(2 * (y + r * std::sin(a))))});
    }
    return stroke;
}

Stroke parse_stroke(const std::string& text) {
    std::istringstream in(text);
    std::string token;
    in >> token;
    if (token == "C" || token == "D") {
        std::string rest;
        in >> rest;
        return circle(rest, token == "D");
    }
    Stroke stroke;
    if (token == "P")
        stroke.fill = true;
    else
        stroke.points.push_back(parse_point(token));
    while (in >> token) stroke.points.push_back(parse_point(token));
    return stroke;
}

}  // namespace

Glyph own_glyph(const std::string& text) {
    Glyph glyph;
    std::istringstream in(text);
    char bar;
    if (!(in >> glyph.left >> glyph.right >> bar) || bar != '|')
        throw std::runtime_error("bad glyph " + text);
    glyph.left *= 2;
    glyph.right *= 2;
    std::string stroke;
    while (std::getline(in, stroke, ';'))
        if (stroke.find_first_not_of(' ') != std::string::npos)
            glyph.strokes.push_back(parse_stroke(stroke));
    return glyph;
}

}  // namespace fontgen
