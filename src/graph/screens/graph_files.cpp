#include "graph/screens/graph_files.h"

#include <cstdio>
#include <cstring>
#include <optional>

#include "graph/grid.h"
#include "graph/plot.h"
#include "graph/screens/extended_graph.h"
#include "platform/gfx/graphics.h"
#include "platform/machine/cp437.h"
#include "platform/machine/machine.h"
#include "platform/machine/pictures_folder.h"
#include "platform/machine/screen_image.h"

namespace graph {

namespace {

struct Curve {
    const std::vector<float>& samples;
    bool inverse;  // samples of x along the rows
    int colour;
    const std::string& label;
};

// In the order F, F', G, G', those the display draws.
std::vector<Curve> shown_curves(const GraphState& state) {
    std::vector<Curve> curves;
    const Labels& l = state.labels;
    const bool inverse = !state.skip_inverse;
    curves.push_back({state.samples.function, false, COLOUR_F, l.f});
    if (inverse) curves.push_back({state.samples.inverse, true, COLOUR_F_INVERSE, l.f_inverse});
    if (state.overlay_mode) {
        curves.push_back({state.overlay.function, false, COLOUR_G, l.g});
        if (inverse) curves.push_back({state.overlay.inverse, true, COLOUR_G_INVERSE, l.g_inverse});
    }
    return curves;
}

std::optional<Point> curve_point(const PixelMap& map, const Curve& curve, std::size_t k) {
    const float value = curve.samples[k];
    return curve.inverse ? map.inverse_point(int(k), value) : map.function_point(int(k), value);
}

std::string number(double value) {
    char text[40];
    std::snprintf(text, sizeof text, "%.10g", value);
    return text;
}

// The 16-colour screen draws inside the frame, whose (0,0) is screen pixel (1,1);
// the extended screen's plotter takes screen pixels.
double drawing_offset() {
    return extended_screen_in_use() ? 0 : 1;
}

std::string colour(int number) {
    const pc::Rgb6 c = pc::machine().display.colour_of(uint8_t(number));
    char text[8];
    std::snprintf(text, sizeof text, "#%02x%02x%02x", pc::dac_to_8bit(c.r), pc::dac_to_8bit(c.g),
                  pc::dac_to_8bit(c.b));
    return text;
}

std::string xml_escaped(const std::string& utf8) {
    std::string out;
    for (char c : utf8) {
        switch (c) {
            case '<':
                out += "&lt;";
                break;
            case '>':
                out += "&gt;";
                break;
            case '&':
                out += "&amp;";
                break;
            case '"':
                out += "&quot;";
                break;
            default:
                out += c;
        }
    }
    return out;
}

// The grid and the axes as the display draws them, a line element each; a line on
// pixels runs through their middles.
class SvgLines : public Plotter {
  public:
    explicit SvgLines(std::string& svg) : svg_(svg) {}
    void pixel(int x, int y, int c) override { line(x, y, x, y, c); }
    void line(int x1, int y1, int x2, int y2, int c) override {
        const double o = drawing_offset() + 0.5;
        svg_ += "<line x1=\"" + number(x1 + o) + "\" y1=\"" + number(y1 + o) + "\" x2=\"" +
                number(x2 + o) + "\" y2=\"" + number(y2 + o) + "\" stroke=\"" + colour(c) +
                "\"/>\n";
    }

  private:
    std::string& svg_;
};

void add_text(std::string& svg, const pc::DrawnText& t) {
    // The box's height is the font's; the baseline sits a fifth above its bottom.
    const int across = t.vertical ? t.width : t.height;
    const double x = t.vertical ? t.left + across * 0.8 : t.left;
    const double y = t.vertical ? t.top + t.height : t.top + across * 0.8;
    const char* family = t.font == gfx::DEFAULT_FONT ? "monospace" : "sans-serif";
    svg += "<text x=\"" + number(x) + "\" y=\"" + number(y) + "\" font-family=\"" + family +
           "\" font-size=\"" + std::to_string(across) + "\" fill=\"" + colour(t.colour) + "\"";
    if (t.vertical) svg += " transform=\"rotate(-90 " + number(x) + " " + number(y) + ")\"";
    svg += ">" + xml_escaped(pc::cp437_to_utf8(t.cp437)) + "</text>\n";
}

// A polyline for each run of drawn samples.
void add_curve(std::string& svg, const PixelMap& map, const Curve& curve) {
    const double o = drawing_offset() + 0.5;
    std::string points;
    const auto flush = [&] {
        if (!points.empty()) {
            svg += "<polyline class=\"curve\" data-name=\"" +
                   xml_escaped(pc::cp437_to_utf8(curve.label)) + "\" fill=\"none\" stroke=\"" +
                   colour(curve.colour) + "\" points=\"" + points + "\"/>\n";
        }
        points.clear();
    };
    for (std::size_t k = 0; k < curve.samples.size(); ++k) {
        const std::optional<Point> p = curve_point(map, curve, k);
        if (!p) {
            flush();
            continue;
        }
        if (!points.empty()) points += ' ';
        points += number(p->x + o) + "," + number(p->y + o);
    }
    flush();
}

std::string csv_field(const std::string& utf8) {
    if (utf8.find_first_of(",\"\n") == std::string::npos) return utf8;
    std::string quoted = "\"";
    for (char c : utf8) quoted += c == '"' ? std::string("\"\"") : std::string(1, c);
    return quoted + "\"";
}

}  // namespace

std::string graph_svg(const DrawnGraph& graph, const std::vector<pc::DrawnText>& texts) {
    const World& w = graph.world;
    const Settings& s = graph.settings;
    const int width = w.width, height = w.height;
    const bool extended = extended_screen_in_use();
    std::string svg =
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
        "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" +
        std::to_string(width) + "\" height=\"" + std::to_string(height) + "\" viewBox=\"0 0 " +
        std::to_string(width) + " " + std::to_string(height) + "\">\n";
    svg += "<rect width=\"" + std::to_string(width) + "\" height=\"" + std::to_string(height) +
           "\" fill=\"" + colour(extended ? 0 : COLOUR_BACKGROUND) + "\"/>\n";
    if (!extended) {
        svg += "<rect x=\"0.5\" y=\"0.5\" width=\"" + std::to_string(width - 1) + "\" height=\"" +
               std::to_string(height - 1) + "\" fill=\"none\" stroke=\"" + colour(COLOUR_AXES) +
               "\"/>\n";
    }
    SvgLines lines(svg);
    if (extended)
        draw_extended_grid_and_axes(w, s, lines);
    else
        draw_grid_and_axes(w, s, lines);
    const PixelMap map(w, s);
    // Drawn as the display draws them: the overlaid G first, F over it.
    std::vector<Curve> curves = shown_curves(graph.state);
    for (auto curve = curves.rbegin(); curve != curves.rend(); ++curve) add_curve(svg, map, *curve);
    for (const pc::DrawnText& text : texts) add_text(svg, text);
    return svg + "</svg>\n";
}

std::string graph_csv(const DrawnGraph& graph) {
    const std::vector<Curve> curves = shown_curves(graph.state);
    const SampleGrid grid = sample_grid(graph.world, graph.settings);
    const PixelMap map(graph.world, graph.settings);
    std::string csv;
    std::size_t rows = 0;
    for (const Curve& curve : curves) {
        const std::string name = pc::cp437_to_utf8(curve.label);
        csv += (csv.empty() ? "" : ",") + csv_field(name + ": x") + "," + csv_field(name + ": y");
        rows = std::max(rows, curve.samples.size());
    }
    csv += "\n";
    for (std::size_t k = 0; k < rows; ++k) {
        std::string row;
        for (std::size_t c = 0; c < curves.size(); ++c) {
            const Curve& curve = curves[c];
            std::string along, value;  // the grid's coordinate and the sample's
            if (k < curve.samples.size()) {
                along = number(double(curve.inverse ? grid.y(int(k)) : grid.x(int(k))));
                if (curve_point(map, curve, k)) value = number(curve.samples[k]);
            }
            row += (c ? "," : "") + (curve.inverse ? value + "," + along : along + "," + value);
        }
        csv += row + "\n";
    }
    return csv;
}

void write_graph_files(const std::filesystem::path& picture, const DrawnGraph& graph,
                       const std::vector<pc::DrawnText>& texts) {
    const std::pair<const char*, std::string> files[] = {{".svg", graph_svg(graph, texts)},
                                                         {".csv", graph_csv(graph)}};
    for (const auto& [extension, bytes] : files) {
        std::filesystem::path path = picture;
        path.replace_extension(extension);
        if (const int error = pc::write_new_file(path, bytes)) {
            std::fprintf(stderr, "Cannot write %s: %s\n", path.c_str(), std::strerror(error));
        }
    }
}

}  // namespace graph
