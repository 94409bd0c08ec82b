// The element tables of the periodictable Python package (public domain), read
// from its module texts: densities (density.py, from the CRC Handbook, 80th
// edition, at 20 °C), crystal structures (crystal_structure.py, from Ashcroft and
// Mermin) and covalent radii (covalent_radius.py, Cordero et al. 2008).
#pragma once

#include <map>
#include <string>
#include <string_view>

namespace element_data {

// By chemical symbol: g/cm^3; elements it gives no density are absent.
std::map<std::string, double> parse_periodictable_densities(std::string_view density_py);
// By atomic number: "BCC", "fcc", "hcp", "Diamond", ...; absent where unknown.
std::map<int, std::string> parse_periodictable_structures(std::string_view crystal_structure_py);
// By atomic number: Å.
std::map<int, double> parse_periodictable_covalent_radii(std::string_view covalent_radius_py);

}  // namespace element_data
