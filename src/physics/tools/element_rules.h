// The physical rules every record of Periodic.Dbs keeps, checked at build time
// over all records: what each breaks is one line of the result.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "physics/element_record.h"

namespace element_data {

// kJ/mol for 1 V of ionization potential (the Faraday constant).
inline constexpr double KJ_PER_MOL_VOLT = 96.48533212;
// Gases are at 300 K and 1 atm.
inline constexpr double GAS_TEMPERATURE_K = 300;
inline constexpr double ATMOSPHERE_PA = 101325;
inline constexpr double GAS_CONSTANT = 8.314462618;  // J/(mol·K)
// The record's element_type of a gas.
inline constexpr uint8_t GAS = 2;
// Carbon and arsenic sublime at 1 atm: their boiling point is the sublimation
// point, below the melting point under pressure.
inline constexpr std::array<int, 2> SUBLIMERS = {6, 33};

// Atoms in a molecule of the element's gas: 2 for H, N, O, F and Cl, else 1.
int atoms_per_molecule(int element);
// g/cm^3 of the ideal gas of the element at 300 K and 1 atm.
double gas_density(int element, double relative_atomic_mass);

// records[k] is element k + 1.
std::vector<std::string> rule_breaks(const std::vector<physics::ElementRecord>& records);

}  // namespace element_data
