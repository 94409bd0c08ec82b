#include "physics/tools/element_sources.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <map>
#include <optional>
#include <sstream>
#include <stdexcept>

#include "physics/chart_cells.h"
#include "physics/element_record.h"
#include "physics/element_texts.h"
#include "physics/tools/bodr.h"
#include "physics/tools/element_rules.h"
#include "physics/tools/json.h"
#include "physics/tools/overrides.h"
#include "physics/tools/periodictable.h"

namespace element_data {

namespace {

using physics::ElementRecord;
using Value = std::optional<double>;

constexpr std::size_t DESCRIPTION_LIMIT = 151;
constexpr std::size_t OXIDATION_LIMIT = 14;
constexpr std::size_t CONFIGURATION_LIMIT = 39;

[[noreturn]] void fail(int element, const std::string& what) {
    throw std::runtime_error("element " + std::to_string(element) + ": " + what);
}

// Every source, parsed, by atomic number.
struct Sources {
    std::map<int, const JsonValue*> pymatgen;
    std::map<int, BodrElement> bodr;
    std::map<std::string, double> densities;  // by symbol
    std::map<int, std::string> structures;
    std::map<int, double> covalent_radii;

    const JsonValue& pymatgen_of(int element) const { return *pymatgen.at(element); }
    std::string bodr_text(int element, const std::string& key) const {
        const BodrElement& entries = bodr.at(element);
        const auto found = entries.find(key);
        return found == entries.end() ? "" : found->second;
    }
};

Value positive(double value) {
    return value > 0 && std::isfinite(value) ? Value(value) : std::nullopt;
}

Value leading_number(const std::string& text) {
    char* end = nullptr;
    const double value = std::strtod(text.c_str(), &end);
    return end == text.c_str() ? std::nullopt : positive(value);
}

// pymatgen writes "1615 K", "535 kg m<sup>-3</sup>", "about 55 10<sup>-8</sup>
// &Omega; m", "(white P) 317.3 K"; "no data", bounds ("&gt; 10<sup>12</sup>"),
// "high", "maybe about 300 K" and estimates ("2 (estimate)") are no value.
Value pymatgen_number(const JsonValue& value) {
    if (value.kind == JsonValue::Kind::number) return positive(value.number);
    if (value.kind != JsonValue::Kind::string) return std::nullopt;
    std::string text = value.text;
    if (text.find("(estimate)") != std::string::npos) return std::nullopt;
    if (text.starts_with("(")) text.erase(0, text.find(") ") + 2);
    if (text.starts_with("about ")) text.erase(0, text.find_first_not_of(' ', 6));
    return leading_number(text);
}

Value pymatgen_field(const Sources& s, int element, const std::string& key) {
    return pymatgen_number(s.pymatgen_of(element)[key]);
}

Value bodr_field(const Sources& s, int element, const std::string& key) {
    return leading_number(s.bodr_text(element, key));
}

Value scaled(Value value, double factor) {
    return value ? Value(*value * factor) : std::nullopt;
}

Value first_ionization_potential(const Sources& s, int element) {
    const JsonValue& energies = s.pymatgen_of(element)["Ionization energies"];
    return energies.items.empty() ? std::nullopt : pymatgen_number(energies.items[0]);
}

// Rounded to digits significant digits.
double significant(double value, int digits) {
    const double scale = std::pow(10.0, digits - 1 - std::floor(std::log10(value)));
    return std::round(value * scale) / scale;
}

// 10^6/Ω·cm from 10^-8 Ω·m: 1 / value.
Value electrical_conductivity(const Sources& s, int element) {
    const Value resistivity = pymatgen_field(s, element, "Electrical resistivity");
    // To three digits: no resistivity of the source has more.
    return resistivity ? Value(significant(1 / *resistivity, 3)) : std::nullopt;
}

Value solid_or_liquid_density(const Sources& s, int element) {
    const auto found = s.densities.find(s.bodr_text(element, "bo:symbol"));
    return found == s.densities.end() ? std::nullopt : Value(found->second);
}

Value table_value(const std::map<int, double>& table, int element) {
    const auto found = table.find(element);
    return found == table.end() ? std::nullopt : positive(found->second);
}

// Elements without a stable isotope: their mass is a mass number, which the
// compilations choose differently.
double mass_tolerance(int element) {
    return element == 43 || element == 61 || element >= 84 ? 0.03 : 0.001;
}

using Reader = std::function<Value(const Sources&, int)>;

// A numeric field: what it is called in the corrections, where it comes from and,
// when a second source has it, how far the two may differ (relative).
struct Field {
    std::string name;
    float ElementRecord::*member;
    Reader primary, second;
    std::function<double(int)> tolerance;
};

Reader pymatgen_reader(const std::string& key, double factor = 1) {
    return [key, factor](const Sources& s, int e) {
        return scaled(pymatgen_field(s, e, key), factor);
    };
}

Reader bodr_reader(const std::string& key) {
    return [key](const Sources& s, int e) { return bodr_field(s, e, key); };
}

std::function<double(int)> within(double tolerance) {
    return [tolerance](int) { return tolerance; };
}

const std::vector<Field>& fields() {
    static const std::vector<Field> FIELDS = {
        {"relative_atomic_mass", &ElementRecord::relative_atomic_mass, bodr_reader("bo:mass"),
         pymatgen_reader("Atomic mass"), mass_tolerance},
        {"melting_point", &ElementRecord::melting_point, pymatgen_reader("Melting point"),
         bodr_reader("bo:meltingpoint"), within(0.02)},
        {"boiling_point", &ElementRecord::boiling_point, pymatgen_reader("Boiling point"),
         bodr_reader("bo:boilingpoint"), within(0.02)},
        {"density", &ElementRecord::density, solid_or_liquid_density,
         pymatgen_reader("Density of solid", 1e-3), within(0.025)},
        {"ionization_potential", &ElementRecord::ionization_potential, first_ionization_potential,
         bodr_reader("bo:ionization"), within(0.01)},
        {"electronegativity", &ElementRecord::electronegativity,
         bodr_reader("bo:electronegativityPauling"), pymatgen_reader("X"), within(0.02)},
        {"covalent_radius", &ElementRecord::covalent_radius,
         [](const Sources& s, int e) { return table_value(s.covalent_radii, e); },
         bodr_reader("bo:radiusCovalent"), within(0.2)},
        {"atomic_radius", &ElementRecord::atomic_radius, pymatgen_reader("Atomic radius"), {}, {}},
        {"thermal_conductivity",
         &ElementRecord::thermal_conductivity,
         pymatgen_reader("Thermal conductivity", 0.01),
         {},
         {}},
        {"electrical_conductivity",
         &ElementRecord::electrical_conductivity,
         electrical_conductivity,
         {},
         {}},
    };
    return FIELDS;
}

bool plain_ascii(const std::string& text) {
    return std::ranges::all_of(text, [](unsigned char c) { return c >= 0x20 && c <= 0x7E; });
}

// periodictable's symmetry names as the record's codes; molecules ("atom",
// "diatom") and the rest are unknown.
uint8_t crystal_code(const std::string& symmetry) {
    static const std::map<std::string, uint8_t> CODES = {
        {"fcc", 1}, {"BCC", 2},          {"Cubic", 3},      {"SC", 3},           {"Diamond", 3},
        {"hcp", 4}, {"Rhombohedral", 5}, {"Tetragonal", 6}, {"Orthorhombic", 7}, {"Monoclinic", 8}};
    const auto found = CODES.find(symmetry);
    return found == CODES.end() ? 9 : found->second;
}

// The chart's legend colour of the element says what it is.
uint8_t element_type(int element) {
    switch (physics::cell_labels()[element - 1].colour) {
        case physics::SOLID_COLOUR:
            return 1;
        case physics::GAS_COLOUR:
            return GAS;
        case physics::LIQUID_COLOUR:
            return 3;
        default:
            return 4;
    }
}

// pymatgen's common oxidation states, highest first: "7, 4, 2"; without the
// blanks when that does not fit, then without the lowest states.
std::string oxidation_states(const JsonValue& states) {
    std::vector<long> numbers;
    for (const JsonValue& state : states.items) numbers.push_back(std::lround(state.number));
    std::ranges::sort(numbers, std::greater<>());
    std::string text;
    for (long n : numbers) text += (text.empty() ? "" : ", ") + std::to_string(n);
    if (text.size() > OXIDATION_LIMIT) std::erase(text, ' ');
    while (text.size() > OXIDATION_LIMIT) text.erase(text.rfind(','));
    return text;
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

// A description over one line is split at a word: its line of 70 characters ends
// in a blank, and the rest starts with a letter or a digit.
void check_description(int element, const std::string& description) {
    if (description.empty()) fail(element, "has no description");
    if (description.size() > DESCRIPTION_LIMIT) fail(element, "description over 151 characters");
    const std::size_t line = physics::DESCRIPTION_LINE;
    if (description.size() > line &&
        (description[line - 1] != ' ' || !std::isalnum((unsigned char)description[line])))
        fail(element, "description not split at a word at character 70: \"" +
                          description.substr(0, line) + "|" + description.substr(line) + "\"");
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

std::map<int, const JsonValue*> pymatgen_by_number(const JsonValue& table) {
    std::map<int, const JsonValue*> elements;
    for (const auto& [symbol, element] : table.members)
        elements[int(element["Atomic no"].number)] = &element;
    return elements;
}

std::string number(double value) {
    std::ostringstream text;
    text << value;
    return text.str();
}

// The code field a correction may set besides the numeric ones: where the sources'
// structure is of another form than the one the density is of.
const std::string CRYSTAL_STRUCTURE = "crystal_structure";

std::map<std::pair<int, std::string>, const Override*> override_index(
    const std::vector<Override>& rows) {
    std::map<std::pair<int, std::string>, const Override*> index;
    for (const Override& row : rows) {
        if (row.field == CRYSTAL_STRUCTURE &&
            (row.value < 1 || row.value > 9 || row.value != std::floor(row.value)))
            throw std::runtime_error("overrides: element " + std::to_string(row.element) +
                                     ": no crystal structure code " + number(row.value));
        if (row.field != CRYSTAL_STRUCTURE &&
            std::ranges::none_of(fields(), [&](const Field& f) { return f.name == row.field; }))
            throw std::runtime_error("overrides: element " + std::to_string(row.element) +
                                     ": no field \"" + row.field + "\"");
        index[{row.element, row.field}] = &row;
    }
    return index;
}

class Builder {
  public:
    Builder(const SourceTexts& texts)
        : pymatgen_(parse_json(texts.pymatgen_table)),
          overrides_(parse_overrides(texts.overrides)),
          corrections_(override_index(overrides_)),
          descriptions_(read_descriptions(std::string(texts.descriptions))) {
        sources_.pymatgen = pymatgen_by_number(pymatgen_);
        sources_.bodr = parse_bodr_elements(texts.bodr_elements);
        sources_.densities = parse_periodictable_densities(texts.periodictable_density);
        sources_.structures = parse_periodictable_structures(texts.periodictable_crystal);
        sources_.covalent_radii = parse_periodictable_covalent_radii(texts.periodictable_covalent);
    }

    ElementRecord record(int element) {
        if (!sources_.pymatgen.count(element)) fail(element, "missing from periodic_table.json");
        if (!sources_.bodr.count(element)) fail(element, "missing from elements.xml");
        if (!descriptions_.count(element)) fail(element, "has no description");
        ElementRecord r = texts(element);
        for (const Field& field : fields()) r.*field.member = float(value(element, r, field));
        derive(element, r);
        return r;
    }

    // Every disagreement found, one a line.
    const std::vector<std::string>& disagreements() const { return disagreements_; }

  private:
    ElementRecord texts(int element) const {
        ElementRecord r;
        r.name = sources_.bodr_text(element, "bo:name");
        r.symbol = sources_.bodr_text(element, "bo:symbol");
        if (r.name.empty() || r.symbol.empty()) fail(element, "no name or symbol");
        if (sources_.pymatgen.at(element) != &pymatgen_[r.symbol])
            fail(element,
                 "symbol \"" + r.symbol + "\" is another element's in periodic_table.json");
        r.description = descriptions_.at(element);
        check_description(element, r.description);
        r.electron_configuration =
            configuration(sources_.bodr_text(element, "bo:electronicConfiguration"));
        r.oxidation_states =
            oxidation_states(sources_.pymatgen_of(element)["Common oxidation states"]);
        const auto structure = sources_.structures.find(element);
        const auto corrected = corrections_.find({element, CRYSTAL_STRUCTURE});
        r.crystal_structure = corrected != corrections_.end() ? uint8_t(corrected->second->value)
                              : structure == sources_.structures.end()
                                  ? 9
                                  : crystal_code(structure->second);
        r.element_type = element_type(element);
        r.atomic_number = float(element);
        r.acid_base = physics::ACID_BASE_UNKNOWN;
        for (const std::string* text :
             {&r.name, &r.symbol, &r.description, &r.oxidation_states, &r.electron_configuration})
            if (!plain_ascii(*text)) fail(element, "text \"" + *text + "\" is not plain ASCII");
        if (r.electron_configuration.size() > CONFIGURATION_LIMIT)
            fail(element, "configuration too long");
        return r;
    }

    // The correction's value, else the first source's, else the second's; two
    // that differ beyond the tolerance are a disagreement.
    double value(int element, const ElementRecord& r, const Field& field) {
        const auto corrected = corrections_.find({element, field.name});
        if (corrected != corrections_.end()) return corrected->second->value;
        if (field.name == "density" && r.element_type == GAS) return 0;  // derived
        const Value first = field.primary(sources_, element);
        const Value second = field.second ? field.second(sources_, element) : std::nullopt;
        if (first && second && std::abs(*first - *second) > field.tolerance(element) * *first)
            disagreements_.push_back("element " + std::to_string(element) + " (" + r.symbol + ") " +
                                     field.name + ": " + number(*first) + " against " +
                                     number(*second));
        return first ? *first : second.value_or(0);
    }

    static void derive(int element, ElementRecord& r) {
        // An ideal gas is good to about four digits at 300 K and 1 atm.
        if (r.element_type == GAS && r.relative_atomic_mass != 0)
            r.density = float(significant(gas_density(element, r.relative_atomic_mass), 4));
        r.atomic_volume = r.density == 0 ? 0 : r.relative_atomic_mass / r.density;
        r.ionization_energy =
            float(std::round(double(r.ionization_potential) * KJ_PER_MOL_VOLT * 10) / 10);
    }

    JsonValue pymatgen_;
    std::vector<Override> overrides_;
    std::map<std::pair<int, std::string>, const Override*> corrections_;
    std::map<int, std::string> descriptions_;
    Sources sources_;
    std::vector<std::string> disagreements_;
};

std::string joined(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines) text += "\n  " + line;
    return text;
}

}  // namespace

std::string build_database(const SourceTexts& texts, int count) {
    Builder builder(texts);
    std::vector<ElementRecord> records;
    for (int element = 1; element <= count; ++element) records.push_back(builder.record(element));
    if (!builder.disagreements().empty())
        throw std::runtime_error("the sources disagree (settle each in element_overrides.txt):" +
                                 joined(builder.disagreements()));
    const std::vector<std::string> breaks = rule_breaks(records);
    if (!breaks.empty()) throw std::runtime_error("physical rules broken:" + joined(breaks));
    std::string bytes;
    for (const ElementRecord& r : records) {
        const auto encoded = physics::encode_record(r);
        bytes.append(encoded.begin(), encoded.end());
    }
    return bytes;
}

}  // namespace element_data
