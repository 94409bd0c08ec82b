#include "physics/tools/periodictable.h"

#include <cstdlib>
#include <sstream>
#include <stdexcept>

namespace element_data {

namespace {

// The text between the first line starting with start and the next line
// starting with end.
std::string_view block(std::string_view text, std::string_view start, std::string_view end,
                       const char* file) {
    const std::size_t begin = text.find(start);
    const std::size_t stop = begin == std::string_view::npos ? begin : text.find(end, begin);
    if (stop == std::string_view::npos)
        throw std::runtime_error(std::string(file) + ": no table \"" + std::string(start) + "\"");
    return text.substr(begin + start.size(), stop - begin - start.size());
}

double number_at(const std::string& text, std::size_t at) {
    char* end = nullptr;
    const double value = std::strtod(text.c_str() + at, &end);
    return end == text.c_str() + at ? 0 : value;
}

}  // namespace

// Lines "    Li=0.534," and "    H=(0.0708, "T=-252.87"),"; "None" is unknown.
std::map<std::string, double> parse_periodictable_densities(std::string_view density_py) {
    std::map<std::string, double> densities;
    std::istringstream lines(
        std::string(block(density_py, "element_densities = dict(", "\n    )", "density.py")));
    std::string line;
    while (std::getline(lines, line)) {
        const std::size_t symbol = line.find_first_not_of(' ');
        const std::size_t equals = line.find('=');
        if (symbol == std::string::npos || equals == std::string::npos || line[symbol] == '#')
            continue;
        const double value = number_at(line, line.find_first_not_of('(', equals + 1));
        if (value > 0) densities[line.substr(symbol, equals - symbol)] = value;
    }
    if (densities.empty()) throw std::runtime_error("density.py: no densities");
    return densities;
}

// One entry a line from element 0 on: "    {'symmetry': 'BCC', 'a': 3.49}, #Li" or
// "    None, #Pm".
std::map<int, std::string> parse_periodictable_structures(std::string_view crystal_structure_py) {
    std::map<int, std::string> structures;
    std::istringstream lines(std::string(
        block(crystal_structure_py, "crystal_structures = [", "\ndef ", "crystal_structure.py")));
    std::string line;
    int element = 0;
    const std::string key = "'symmetry': '";
    while (std::getline(lines, line)) {
        const std::size_t entry = line.find_first_not_of(" \\");
        if (entry == std::string::npos || line[entry] == '#') continue;
        const std::size_t symmetry = line.find(key);
        if (symmetry != std::string::npos) {
            const std::size_t begin = symmetry + key.size();
            structures[element] = line.substr(begin, line.find('\'', begin) - begin);
        } else if (line.compare(entry, 4, "None") != 0) {
            throw std::runtime_error("crystal_structure.py: cannot read \"" + line + "\"");
        }
        ++element;
    }
    return structures;
}

// Lines "Z SYMBOL RADIUS ..." of the Cordero table; "-" lines are other spin states.
std::map<int, double> parse_periodictable_covalent_radii(std::string_view covalent_radius_py) {
    std::map<int, double> radii;
    std::istringstream lines(std::string(
        block(covalent_radius_py, "Cordero = \"\"\"\\\n", "\"\"\"", "covalent_radius.py")));
    std::string line;
    while (std::getline(lines, line)) {
        std::istringstream fields(line);
        std::string number, symbol;
        double radius = 0;
        if (!(fields >> number >> symbol >> radius) || number == "-") continue;
        radii[std::atoi(number.c_str())] = radius;
    }
    if (radii.empty()) throw std::runtime_error("covalent_radius.py: no radii");
    return radii;
}

}  // namespace element_data
