#include "hershey.h"

#include <fstream>
#include <stdexcept>

namespace fontgen {

namespace {

int coordinate(char letter) {
    return 2 * (letter - 'R');
}

// A record is a 5-character number, a 3-character count of coordinate pairs (the
// advance pair included) and the pairs, which may run on over following lines.
bool read_record(std::istream& in, std::string& letters) {
    std::string line;
    while (std::getline(in, line) && line.find_first_not_of(" \r") == std::string::npos) {
    }
    if (!in && line.empty()) return false;
    if (line.size() < 8) throw std::runtime_error("short .jhf record");
    std::size_t pairs = std::stoul(line.substr(5, 3));
    letters = line.substr(8);
    while (letters.size() < 2 * pairs && std::getline(in, line)) letters += line;
    while (!letters.empty() && (letters.back() == '\r' || letters.back() == '\n'))
        letters.pop_back();
    return true;
}

}  // namespace

Glyph parse_jhf_glyph(const std::string& letters) {
    if (letters.size() < 2) throw std::runtime_error("glyph without advance");
    Glyph glyph;
    glyph.left = coordinate(letters[0]);
    glyph.right = coordinate(letters[1]);
    Stroke stroke;
    for (std::size_t i = 2; i + 1 < letters.size(); i += 2) {
        if (letters[i] == ' ' && letters[i + 1] == 'R') {
            if (!stroke.points.empty()) glyph.strokes.push_back(std::move(stroke));
            stroke = {};
            continue;
        }
        stroke.points.push_back({coordinate(letters[i]), coordinate(letters[i + 1])});
    }
    if (!stroke.points.empty()) glyph.strokes.push_back(std::move(stroke));
    return glyph;
}

std::vector<Glyph> read_jhf(const std::string& path) {
    std::ifstream in(path);
    if (!in) throw std::runtime_error("cannot read " + path);
    std::vector<Glyph> glyphs;
    std::string letters;
    while (read_record(in, letters)) glyphs.push_back(parse_jhf_glyph(letters));
    return glyphs;
}

}  // namespace fontgen
