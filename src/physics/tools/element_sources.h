// Periodic.Dbs from three public element data sets, a reviewed table of
// corrections and our own descriptions, field by field:
// - bodr's elements.xml (Blue Obelisk Data Repository): names, symbols, relative
//   atomic masses, electron configurations, Pauling electronegativities;
// - pymatgen's periodic_table.json: melting and boiling points, thermal
//   conductivity, electrical conductivity (from its resistivity), atomic radii,
//   oxidation states and first ionization potentials (NIST ASD);
// - the periodictable package: densities of solids and liquids (CRC Handbook),
//   crystal structures, covalent radii (Cordero et al. 2008).
// A numeric field that two of them have is compared with a tolerance; a
// disagreement stops the build unless a row of the corrections settles it. The
// density of a gas is the ideal gas's at 300 K and 1 atm; the atomic volume and
// the ionization energy follow from the other fields; the acid-base character is
// marked unknown. The physical rules of element_rules.h then hold for every record.
#pragma once

#include <string>
#include <string_view>

#include "physics/element_record.h"

namespace element_data {

struct SourceTexts {
    std::string_view pymatgen_table;          // periodic_table.json
    std::string_view periodictable_density;   // density.py
    std::string_view periodictable_crystal;   // crystal_structure.py
    std::string_view periodictable_covalent;  // covalent_radius.py
    std::string_view bodr_elements;           // elements.xml
    std::string_view overrides;               // element_overrides.txt
    std::string_view descriptions;            // element_descriptions.txt
};

// The records of elements 1 to count. Throws, naming every element and field at
// fault, on a disagreement between the sources, a broken physical rule, an element
// missing from a source, a bad correction or description, or a text that is not
// plain ASCII.
std::string build_database(const SourceTexts& sources, int count = physics::ELEMENT_LIMIT);

}  // namespace element_data
