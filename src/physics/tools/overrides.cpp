#include "physics/tools/overrides.h"

#include <cmath>
#include <set>
#include <sstream>
#include <stdexcept>
#include <utility>

#include "physics/element_record.h"

namespace element_data {

namespace {

[[noreturn]] void bad_row(const std::string& line, const std::string& why) {
    throw std::runtime_error("overrides: " + why + " in \"" + line + "\"");
}

Override parse_row(const std::string& line) {
    std::istringstream fields(line);
    Override row;
    std::string value;
    if (!(fields >> row.element >> row.field >> value)) bad_row(line, "not ELEMENT FIELD VALUE");
    if (row.element < 1 || row.element > physics::ELEMENT_LIMIT) bad_row(line, "no such element");
    std::size_t used = 0;
    try {
        row.value = std::stod(value, &used);
    } catch (const std::exception&) {
        used = 0;
    }
    if (used != value.size() || !std::isfinite(row.value) || row.value < 0)
        bad_row(line, "bad value");
    std::getline(fields >> std::ws, row.reference);
    if (row.reference.size() < 10) bad_row(line, "no reference");
    return row;
}

}  // namespace

std::vector<Override> parse_overrides(std::string_view text) {
    std::vector<Override> rows;
    std::set<std::pair<int, std::string>> seen;
    std::istringstream lines{std::string(text)};
    std::string line;
    while (std::getline(lines, line)) {
        if (line.find_first_not_of(" \t") == std::string::npos || line[0] == '#') continue;
        Override row = parse_row(line);
        if (!seen.insert({row.element, row.field}).second) bad_row(line, "a second row");
        rows.push_back(std::move(row));
    }
    return rows;
}

}  // namespace element_data
