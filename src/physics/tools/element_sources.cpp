#include "physics/tools/element_sources.h"

#include <cmath>
#include <cstdlib>
#include <map>
#include <sstream>
#include <stdexcept>

#include "physics/chart_cells.h"
#include "physics/element_record.h"
#include "physics/tools/bodr.h"
#include "physics/tools/json.h"

namespace element_data {

namespace {

using physics::ElementRecord;

constexpr double MASS_TOLERANCE = 0.02;
constexpr std::size_t DESCRIPTION_LIMIT = 151;
constexpr std::size_t OXIDATION_LIMIT = 14;

[[noreturn]] void fail(int element, const std::string& what) {
    throw std::runtime_error("element " + std::to_string(element) + ": " + what);
}

// "0.0708 (@ -253°C)" and "~340" are read for their leading number; "", "-" and
// "n/a" are unknown, 0.
double leading_number(const std::string& text) {
    std::size_t start = text.find_first_not_of(" ~");
    if (start == std::string::npos) return 0;
    char* end = nullptr;
    const double value = std::strtod(text.c_str() + start, &end);
    return end == text.c_str() + start || !std::isfinite(value) ? 0 : value;
}

double number_of(const JsonValue& value) {
    if (value.kind == JsonValue::Kind::number) return value.number;
    if (value.kind == JsonValue::Kind::string) return leading_number(value.text);
    return 0;
}

std::string text_of(const JsonValue& value) {
    if (value.kind == JsonValue::Kind::number) return value.text;
    return value.kind == JsonValue::Kind::string ? value.text : "";
}

double bodr_number(const BodrElement& element, const std::string& key) {
    const auto found = element.find(key);
    return found == element.end() ? 0 : leading_number(found->second);
}

std::string bodr_text(const BodrElement& element, const std::string& key) {
    const auto found = element.find(key);
    return found == element.end() ? "" : found->second;
}

float first_known(double preferred, double fallback) {
    return float(preferred != 0 ? preferred : fallback);
}

bool plain_ascii(const std::string& text) {
    for (unsigned char c : text)
        if (c < 0x20 || c > 0x7E) return false;
    return true;
}

uint8_t crystal_code(const std::string& lattice) {
    static const std::map<std::string, uint8_t> CODES = {
        {"FCC", 1}, {"BCC", 2}, {"CUB", 3}, {"SC", 3},  {"DIA", 3},
        {"HEX", 4}, {"RHL", 5}, {"TET", 6}, {"ORC", 7}, {"MCL", 8}};
    const auto found = CODES.find(lattice);
    return found == CODES.end() ? 9 : found->second;
}

// The chart's legend colour of the element says what it is.
uint8_t element_type(int element) {
    switch (physics::cell_labels()[element - 1].colour) {
        case physics::SOLID_COLOUR:
            return 1;
        case physics::GAS_COLOUR:
            return 2;
        case physics::LIQUID_COLOUR:
            return 3;
        default:
            return 4;
    }
}

// "6, 3, 2, 0, -2" as it stands when it fits, else without blanks, else without
// the states at its end that do not fit.
std::string fitted_oxidation_states(std::string states) {
    if (states == "-" || states == "n/a") return "";
    if (states.size() > OXIDATION_LIMIT) std::erase(states, ' ');
    while (states.size() > OXIDATION_LIMIT) states.erase(states.rfind(','));
    return states;
}

// "Xe 4f14 5d10 6s2" as "[Xe]4f|14|5d|10|6s|2|": the counts are superscripts.
std::string configuration(const std::string& bodr) {
    std::istringstream subshells(bodr);
    std::string subshell, out;
    while (subshells >> subshell) {
        const std::size_t orbital = subshell.find_first_not_of("0123456789");
        if (orbital == 0) {
            out += "[" + subshell + "]";
            continue;
        }
        const std::size_t count = subshell.find_first_of("0123456789", orbital);
        out += subshell.substr(0, count);
        if (count != std::string::npos) out += "|" + subshell.substr(count) + "|";
    }
    return out;
}

std::map<int, const JsonValue*> by_atomic_number(const JsonValue& table) {
    std::map<int, const JsonValue*> elements;
    for (const auto& [key, element] : table.members)
        elements[int(number_of(element["atomic_number"]))] = &element;
    return elements;
}

// Lines "N text"; blank lines and lines starting with "#" are skipped.
std::map<int, std::string> read_descriptions(const std::string& text) {
    std::map<int, std::string> descriptions;
    std::istringstream lines(text);
    std::string line;
    while (std::getline(lines, line)) {
        if (line.empty() || line[0] == '#') continue;
        const std::size_t blank = line.find(' ');
        const int element = std::atoi(line.substr(0, blank).c_str());
        if (blank == std::string::npos || element < 1 || element > physics::ELEMENT_LIMIT)
            throw std::runtime_error("descriptions: bad line \"" + line + "\"");
        if (descriptions.count(element)) fail(element, "described twice");
        descriptions[element] = line.substr(blank + 1);
    }
    return descriptions;
}

void check_sources(int element, const JsonValue& table, const BodrElement& bodr) {
    const std::string symbol = bodr_text(bodr, "bo:symbol");
    if (text_of(table["symbol"]) != symbol)
        fail(element, "symbol \"" + text_of(table["symbol"]) + "\" against \"" + symbol + "\"");
    const double mass = bodr_number(bodr, "bo:mass");
    const double other = number_of(table["atomic_mass"]);
    if (mass <= 0 || std::abs(other - mass) > MASS_TOLERANCE * mass)
        fail(element, "mass " + std::to_string(other) + " against " + std::to_string(mass));
}

ElementRecord build_record(int element, const JsonValue& table, const BodrElement& bodr,
                           const std::string& description) {
    check_sources(element, table, bodr);
    ElementRecord r;
    r.name = bodr_text(bodr, "bo:name");
    r.symbol = bodr_text(bodr, "bo:symbol");
    r.description = description;
    r.atomic_number = float(element);
    r.relative_atomic_mass = float(bodr_number(bodr, "bo:mass"));
    r.ionization_potential = float(bodr_number(bodr, "bo:ionization"));
    r.electron_configuration = configuration(bodr_text(bodr, "bo:electronicConfiguration"));
    r.boiling_point =
        first_known(number_of(table["boiling_point_K"]), bodr_number(bodr, "bo:boilingpoint"));
    r.melting_point =
        first_known(number_of(table["melting_point_K"]), bodr_number(bodr, "bo:meltingpoint"));
    r.electronegativity = first_known(number_of(table["pauling_negativity"]),
                                      bodr_number(bodr, "bo:electronegativityPauling"));
    r.covalent_radius = first_known(number_of(table["covalent_radius_pm"]) / 100,
                                    bodr_number(bodr, "bo:radiusCovalent"));
    r.atomic_radius = float(number_of(table["atomic_radius_pm"]) / 100);
    r.density = float(number_of(table["density_g_per_cm3"]));
    r.atomic_volume = float(number_of(table["atomic_volume_cm3_per_mol"]));
    r.specific_heat = float(number_of(table["specific_heat_J_g_mol"]));
    r.heat_of_fusion = float(number_of(table["fusion_heat_kJ_mol"]));
    r.heat_of_vaporization = float(number_of(table["evaporation_heat_kJ_mol"]));
    r.thermal_conductivity = float(number_of(table["thermal_conductivity_25C_W_m_K"]) / 100);
    r.ionization_energy = float(number_of(table["first_ionizing_kJ_mol"]));
    r.oxidation_states = fitted_oxidation_states(text_of(table["oxidation_states"]));
    r.crystal_structure = crystal_code(text_of(table["lattice_structure"]));
    r.element_type = element_type(element);
    for (const std::string* text :
         {&r.name, &r.symbol, &r.description, &r.oxidation_states, &r.electron_configuration})
        if (!plain_ascii(*text)) fail(element, "text \"" + *text + "\" is not plain ASCII");
    if (r.name.empty() || r.symbol.empty()) fail(element, "no name or symbol");
    if (r.electron_configuration.size() > 39) fail(element, "configuration too long");
    return r;
}

}  // namespace

std::string build_database(std::string_view periodic_table_json, std::string_view bodr_elements_xml,
                           std::string_view descriptions_text, int count) {
    const JsonValue table = parse_json(periodic_table_json);
    const auto tables = by_atomic_number(table);
    const auto bodr = parse_bodr_elements(bodr_elements_xml);
    const auto descriptions = read_descriptions(std::string(descriptions_text));
    std::string bytes;
    for (int element = 1; element <= count; ++element) {
        if (!tables.count(element)) fail(element, "missing from periodic-table.json");
        if (!bodr.count(element)) fail(element, "missing from elements.xml");
        if (!descriptions.count(element)) fail(element, "has no description");
        const std::string& description = descriptions.at(element);
        if (description.size() > DESCRIPTION_LIMIT)
            fail(element, "description over 151 characters");
        const auto record = physics::encode_record(
            build_record(element, *tables.at(element), bodr.at(element), description));
        bytes.append(record.begin(), record.end());
    }
    return bytes;
}

}  // namespace element_data
