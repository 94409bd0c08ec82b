#include "emit.h"

#include <stdexcept>

#include "platform/fonts/fonts.h"

namespace fontgen {

namespace {

using fonts::STROKE_FILL;
using fonts::STROKE_START;
using fonts::StrokeGlyph;

int checked_int8(int v) {
    if (v < -128 || v > 127) throw std::runtime_error("glyph coordinate out of range");
    return v;
}

}  // namespace

void emit_bitmap(std::ostream& out, const std::string& name, const std::vector<uint8_t>& table) {
    out << "const std::array<uint8_t, " << table.size() << "> " << name << " = {";
    for (std::size_t i = 0; i < table.size(); ++i)
        out << (i % 16 ? " " : "\n    ") << int(table[i]) << ',';
    out << "\n};\n\n";
}

void emit_stroke_font(std::ostream& out, const std::string& name, const StrokeFontGlyphs& glyphs) {
    out << "namespace {\n\nconst StrokePoint " << name << "_POINTS[] = {\n";
    std::vector<StrokeGlyph> index;
    std::size_t count = 0;
    for (const Glyph& glyph : glyphs) {
        StrokeGlyph entry{int8_t(checked_int8(glyph.left)), int8_t(checked_int8(glyph.right)),
                          uint16_t(count), 0};
        for (const Stroke& stroke : glyph.strokes) {
            for (std::size_t i = 0; i < stroke.points.size(); ++i) {
                int flags = i ? 0 : STROKE_START | (stroke.fill ? STROKE_FILL : 0);
                out << "    {" << checked_int8(stroke.points[i].x) << ", "
                    << checked_int8(stroke.points[i].y) << ", " << flags << "},\n";
                ++count;
            }
        }
        if (count > 0xFFFF) throw std::runtime_error("too many stroke points");
        entry.count = uint16_t(count - entry.first);
        index.push_back(entry);
    }
    if (count == 0) out << "    {0, 0, 0},\n";
    out << "};\n\nconst StrokeGlyph " << name << "_GLYPHS[256] = {\n";
    for (const StrokeGlyph& g : index)
        out << "    {" << int(g.left) << ", " << int(g.right) << ", " << g.first << ", " << g.count
            << "},\n";
    out << "};\n\n}  // namespace\n\nconst StrokeFont " << name << "{" << name << "_GLYPHS, "
        << name << "_POINTS};\n\n";
}

}  // namespace fontgen
