#include "physics/tools/element_sources.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "physics/element_record.h"

namespace element_data {
namespace {

using physics::ElementRecord;

// The two sources as they write hydrogen and iron (as elements 1 and 2 here).
// clang-format off
std::string json(const std::string& iron_symbol = "Fe", const std::string& iron_mass = "55.847") {
    return R"json({
  "H": {"name": "Hydrogen", "symbol": "H", "atomic_number": 1, "atomic_mass": 1.00794,
        "density_g_per_cm3": "0.0708 (@ -253\u00b0C)", "melting_point_K": 14.01,
        "boiling_point_K": 20.28, "atomic_radius_pm": 25, "covalent_radius_pm": "",
        "atomic_volume_cm3_per_mol": 14.1, "specific_heat_J_g_mol": "14.267 (H-H)",
        "fusion_heat_kJ_mol": "0.117 (H-H)", "evaporation_heat_kJ_mol": "-",
        "thermal_conductivity_25C_W_m_K": 0.1815, "pauling_negativity": "",
        "first_ionizing_kJ_mol": 1311.3, "oxidation_states": "1, -1",
        "electronic_configuration": "1s\u00b9", "lattice_structure": "HEX"},
  "Fe": {"name": "Iron", "symbol": ")json" + iron_symbol + R"json(", "atomic_number": 2,
        "atomic_mass": )json" + iron_mass + R"json(,
        "density_g_per_cm3": 7.874, "melting_point_K": 1808, "boiling_point_K": 3023,
        "atomic_radius_pm": 140, "covalent_radius_pm": 132, "atomic_volume_cm3_per_mol": 7.1,
        "specific_heat_J_g_mol": 0.443, "fusion_heat_kJ_mol": 13.8,
        "evaporation_heat_kJ_mol": "~340", "thermal_conductivity_25C_W_m_K": 80.4,
        "pauling_negativity": 1.83, "first_ionizing_kJ_mol": 759.1,
        "oxidation_states": "8, 6, 4, 3, 2, 0, -2", "lattice_structure": "BCC"}
})json";
}
// clang-format on

const std::string XML = R"xml(<?xml version="1.0" encoding="utf-8"?>
<list>
  <atom id="Xx">
    <scalar dataType="xsd:Integer" dictRef="bo:atomicNumber">0</scalar>
  </atom>
  <atom id="H">
    <scalar dataType="xsd:Integer" dictRef="bo:atomicNumber">1</scalar>
    <label dictRef="bo:symbol" value="H" />
    <label dictRef="bo:name" xml:lang="en" value="Hydrogen" />
    <scalar dataType="xsd:float" dictRef="bo:mass" units="units:atmass">1.008</scalar>
    <scalar dataType="xsd:float" dictRef="bo:ionization" units="units:ev">13.5984</scalar>
    <scalar dataType="xsd:float" dictRef="bo:electronegativityPauling">2.2</scalar>
    <scalar dataType="xsd:float" dictRef="bo:radiusCovalent" units="units:ang">0.32</scalar>
    <scalar dataType="xsd:string" dictRef="bo:electronicConfiguration">1s1</scalar>
  </atom>
  <atom id="Fe">
    <scalar dataType="xsd:Integer" dictRef="bo:atomicNumber">2</scalar>
    <label dictRef="bo:symbol" value="Fe" />
    <label dictRef="bo:name" xml:lang="en" value="Iron" />
    <scalar dataType="xsd:float" dictRef="bo:mass" errorValue="2">55.845</scalar>
    <scalar dataType="xsd:float" dictRef="bo:ionization" units="units:ev">7.9024</scalar>
    <scalar dataType="xsd:float" dictRef="bo:meltingpoint" units="siUnits:kelvin">1811</scalar>
    <scalar dataType="xsd:string" dictRef="bo:electronicConfiguration">Ar 3d6 4s2</scalar>
  </atom>
</list>
)xml";

const std::string DESCRIPTIONS = "# comment\n\n1 The lightest element.\n2 The most used metal.\n";

ElementRecord record(const std::string& bytes, int n) {
    physics::RecordBytes raw;
    std::copy_n(bytes.begin() + physics::record_offset(n), raw.size(), raw.begin());
    return physics::decode_record(raw);
}

TEST(ElementSourcesTest, RecordsTakeEachFieldFromItsSource) {
    const std::string bytes = build_database(json(), XML, DESCRIPTIONS, 2);
    ASSERT_EQ(bytes.size(), 2 * physics::RECORD_SIZE);
    const ElementRecord h = record(bytes, 1);
    EXPECT_EQ(h.name, "Hydrogen");
    EXPECT_EQ(h.symbol, "H");
    EXPECT_EQ(h.description, "The lightest element.");
    EXPECT_EQ(h.atomic_number, 1.0f);
    EXPECT_EQ(h.relative_atomic_mass, 1.008f);  // bodr's mass
    EXPECT_EQ(h.ionization_potential, 13.5984f);
    EXPECT_EQ(h.density, 0.0708f);            // the number of "0.0708 (@ -253°C)"
    EXPECT_EQ(h.specific_heat, 14.267f);      // of "14.267 (H-H)"
    EXPECT_EQ(h.heat_of_vaporization, 0.0f);  // "-"
    EXPECT_EQ(h.electronegativity, 2.2f);     // bodr's, where the package has none
    EXPECT_EQ(h.covalent_radius, 0.32f);
    EXPECT_EQ(h.atomic_radius, 0.25f);                   // pm to Å
    EXPECT_FLOAT_EQ(h.thermal_conductivity, 0.001815f);  // W/m·K to W/cm·K
    EXPECT_EQ(h.electrical_conductivity, 0.0f);
    EXPECT_EQ(h.acid_base, 0);
    EXPECT_EQ(h.crystal_structure, 4);  // HEX
    EXPECT_EQ(h.element_type, 2);       // a gas, as the chart shows it
    EXPECT_EQ(h.oxidation_states, "1, -1");
    EXPECT_EQ(h.electron_configuration, "1s|1|");
    const ElementRecord fe = record(bytes, 2);
    EXPECT_EQ(fe.melting_point, 1808.0f);        // the package's, before bodr's
    EXPECT_EQ(fe.heat_of_vaporization, 340.0f);  // "~340"
    EXPECT_EQ(fe.crystal_structure, 2);          // BCC
    EXPECT_EQ(fe.electron_configuration, "[Ar]3d|6|4s|2|");
    EXPECT_EQ(fe.oxidation_states, "8,6,4,3,2,0,-2");  // blanks dropped to fit 14
}

TEST(ElementSourcesTest, DisagreementsAndGapsStopTheBuild) {
    struct Case {
        std::string json, xml, descriptions;
        const char* message;  // a part of what the build says
    };
    const std::string without_iron = XML.substr(0, XML.find("<atom id=\"Fe\">")) + "</list>";
    const Case cases[] = {
        {json("Fx"), XML, DESCRIPTIONS, "element 2: symbol \"Fx\" against \"Fe\""},
        {json("Fe", "60.0"), XML, DESCRIPTIONS, "element 2: mass"},
        {json(), XML, "1 The lightest element.\n", "element 2: has no description"},
        {json(), XML, DESCRIPTIONS + "2 Again.\n", "element 2: described twice"},
        {json(), XML, "1 x\n2 " + std::string(152, 'y') + "\n", "over 151 characters"},
        {json(), XML, "1 x\n2 caf\xC3\xA9\n", "not plain ASCII"},
        {json(), XML, DESCRIPTIONS + "200 Beyond.\n", "bad line"},
        {json(), without_iron, DESCRIPTIONS, "element 2: missing from elements.xml"},
        {json().substr(0, 200), XML, DESCRIPTIONS, "JSON:"},
    };
    for (const Case& c : cases) {
        try {
            build_database(c.json, c.xml, c.descriptions, 2);
            ADD_FAILURE() << "no error for " << c.message;
        } catch (const std::runtime_error& error) {
            EXPECT_NE(std::string(error.what()).find(c.message), std::string::npos) << error.what();
        }
    }
}

}  // namespace
}  // namespace element_data
