// Periodic.Dbs from the element data of two public sources and our own
// descriptions. Names, symbols, masses, ionization potentials and configurations
// come from bodr's elements.xml; the thermal, structural and radius data from
// periodic-table.json, with elements.xml filling in what it lacks. The two are
// checked against each other (symbol and mass of every element).
#pragma once

#include <string>
#include <string_view>

#include "physics/element_record.h"

namespace element_data {

// The records of elements 1 to count. Throws on a disagreement between the
// sources, an element missing from one of them, a missing or over-long
// description, or a text that is not plain ASCII.
std::string build_database(std::string_view periodic_table_json, std::string_view bodr_elements_xml,
                           std::string_view descriptions_text, int count = physics::ELEMENT_LIMIT);

}  // namespace element_data
