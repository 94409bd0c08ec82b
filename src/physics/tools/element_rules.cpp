#include "physics/tools/element_rules.h"

#include <algorithm>
#include <cmath>
#include <sstream>

namespace element_data {

namespace {

using physics::ElementRecord;

struct Range {
    const char* field;
    float ElementRecord::*member;
    double low, high;  // in the record's unit
};

// The record's units: a value outside its range is in another unit or wrong.
constexpr Range RANGES[] = {
    {"melting_point", &ElementRecord::melting_point, 0.9, 5000},                       // K
    {"boiling_point", &ElementRecord::boiling_point, 4, 6000},                         // K
    {"density", &ElementRecord::density, 5e-5, 23},                                    // g/cm^3
    {"ionization_potential", &ElementRecord::ionization_potential, 3.5, 25},           // V
    {"electronegativity", &ElementRecord::electronegativity, 0.65, 4},                 // Pauling
    {"thermal_conductivity", &ElementRecord::thermal_conductivity, 1e-5, 25},          // W/cm·K
    {"electrical_conductivity", &ElementRecord::electrical_conductivity, 1e-18, 0.7},  // 10^6/Ω·cm
    {"atomic_radius", &ElementRecord::atomic_radius, 0.2, 3},                          // Å
    {"covalent_radius", &ElementRecord::covalent_radius, 0.2, 2.6},                    // Å
    {"relative_atomic_mass", &ElementRecord::relative_atomic_mass, 1, 300},
};

bool near(double value, double expected, double tolerance) {
    return std::abs(value - expected) <= tolerance;
}

void check_record(int element, const ElementRecord& r, std::vector<std::string>& breaks) {
    auto broken = [&](const std::string& what) {
        std::ostringstream line;
        line << "element " << element << " (" << r.symbol << "): " << what;
        breaks.push_back(line.str());
    };
    for (const Range& range : RANGES) {
        const float value = r.*range.member;
        if (value != 0 && (value < range.low || value > range.high))
            broken(std::string(range.field) + " " + std::to_string(value) + " outside " +
                   std::to_string(range.low) + " to " + std::to_string(range.high));
    }
    const bool sublimes = std::ranges::count(SUBLIMERS, element) > 0;
    if (r.melting_point != 0 && r.boiling_point != 0 &&
        (r.melting_point < r.boiling_point) == sublimes)
        broken(sublimes ? "a sublimer's boiling point is not below its melting point"
                        : "melting point not below boiling point");
    if (r.element_type == GAS && r.density != 0 &&
        !near(r.density, gas_density(element, r.relative_atomic_mass), 1e-3 * r.density))
        broken("gas density is not the ideal gas's at 300 K and 1 atm");
    if (r.element_type != GAS && r.density != 0 && r.density < 0.4)
        broken("density of a gas for an element that is not one");
    const double volume = r.density == 0 ? 0 : r.relative_atomic_mass / r.density;
    if (!near(r.atomic_volume, volume, 1e-4 * volume))
        broken("atomic volume is not relative atomic mass / density");
    if (!near(r.ionization_energy, r.ionization_potential * KJ_PER_MOL_VOLT, 0.051))
        broken("ionization energy is not ionization potential x 96.485 kJ/(mol V)");
}

}  // namespace

int atoms_per_molecule(int element) {
    constexpr int DIATOMIC[] = {1, 7, 8, 9, 17};
    return std::ranges::count(DIATOMIC, element) ? 2 : 1;
}

double gas_density(int element, double relative_atomic_mass) {
    const double molar_mass = atoms_per_molecule(element) * relative_atomic_mass;  // g/mol
    return molar_mass * ATMOSPHERE_PA / (GAS_CONSTANT * GAS_TEMPERATURE_K) / 1e6;
}

std::vector<std::string> rule_breaks(const std::vector<physics::ElementRecord>& records) {
    std::vector<std::string> breaks;
    for (std::size_t i = 0; i < records.size(); ++i) check_record(int(i) + 1, records[i], breaks);
    return breaks;
}

}  // namespace element_data
