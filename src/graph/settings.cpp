#include "graph/settings.h"

#include <cmath>

namespace graph {

void apply_resolution(Settings& s, int choice) {
    const Resolution& r = RESOLUTIONS.at(std::size_t(choice - 1));
    s.x_samples = r.x_samples;
    s.y_samples = r.y_samples;
    s.level = r.level;
}

std::string_view resolution_name(int16_t level) {
    for (const Resolution& r : RESOLUTIONS)
        if (r.level == level) return r.name;
    return RESOLUTIONS[0].name;
}

int World::xcount() const {
    return int(std::trunc(std::fabs(std::trunc(xmin)) + xmax));
}

int World::ycount() const {
    return int(std::trunc(std::fabs(std::trunc(ymin)) + ymax));
}

World world_for_screen(int width, int height) {
    World w;
    w.width = width;
    w.height = height;
    w.xmin = -(width / 40);
    w.xmax = width / 40;
    w.ymin = -(height / 40);
    w.ymax = height / 40;
    return w;
}

}  // namespace graph
