// Cuts a square out of a screen picture and scales it to an icon size:
//   make_icon INPUT.png LEFT TOP SIDE SIZE OUTPUT.png
// Each icon pixel is the area-weighted mean of the picture pixels it covers, so
// small sizes stay readable and large ones stay sharp-edged.
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>

#include "platform/machine/png.h"

namespace {

struct Square {
    int left, top, side;
};

// How much of the source pixel [p, p + 1) lies in [from, to).
double overlap(int p, double from, double to) {
    return std::max(0.0, std::min<double>(p + 1, to) - std::max<double>(p, from));
}

std::array<double, 3> mean_colour(const pc::RgbImage& picture, const Square& square, double x0,
                                  double y0, double x1, double y1) {
    std::array<double, 3> sum{};
    double weight = 0;
    for (int y = int(std::floor(y0)); y < int(std::ceil(y1)); ++y) {
        for (int x = int(std::floor(x0)); x < int(std::ceil(x1)); ++x) {
            double w = overlap(x, x0, x1) * overlap(y, y0, y1);
            const uint8_t* rgb = picture.pixel(square.left + x, square.top + y);
            for (int c = 0; c < 3; ++c) sum[c] += w * rgb[c];
            weight += w;
        }
    }
    for (double& c : sum) c /= weight;
    return sum;
}

pc::RgbImage scale(const pc::RgbImage& picture, const Square& square, int size) {
    pc::RgbImage icon(size, size);
    double step = double(square.side) / size;
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            auto colour =
                mean_colour(picture, square, x * step, y * step, (x + 1) * step, (y + 1) * step);
            for (int c = 0; c < 3; ++c) icon.pixel(x, y)[c] = uint8_t(std::lround(colour[c]));
        }
    }
    return icon;
}

int fail(const std::string& message) {
    std::fprintf(stderr, "make_icon: %s\n", message.c_str());
    return 1;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 7) return fail("usage: make_icon INPUT LEFT TOP SIDE SIZE OUTPUT");
    std::ifstream input(argv[1], std::ios::binary);
    std::string bytes{std::istreambuf_iterator<char>(input), {}};
    auto picture = pc::decode_png(bytes);
    if (!picture) return fail(std::string("cannot read the picture ") + argv[1]);
    Square square{std::atoi(argv[2]), std::atoi(argv[3]), std::atoi(argv[4])};
    int size = std::atoi(argv[5]);
    if (square.left < 0 || square.top < 0 || square.side <= 0 || size <= 0 ||
        square.left + square.side > picture->width || square.top + square.side > picture->height) {
        return fail("the square lies outside the picture");
    }
    std::ofstream output(argv[6], std::ios::binary);
    output << pc::encode_png(scale(*picture, square, size));
    return output ? 0 : fail(std::string("cannot write ") + argv[6]);
}
