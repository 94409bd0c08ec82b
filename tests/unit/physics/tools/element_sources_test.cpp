#include "physics/tools/element_sources.h"

#include <gtest/gtest.h>

#include <map>
#include <stdexcept>
#include <string>

#include "physics/element_record.h"
#include "physics/tools/overrides.h"

namespace element_data {
namespace {

using physics::ElementRecord;

// The sources as they write hydrogen, helium and lithium; a field can be replaced.
struct Fixture {
    std::map<std::string, std::string> lithium = {
        {"Melting point", "\"453.69 K\""},
        {"Boiling point", "\"1615 K\""},
        {"Density of solid", "\"535 kg m<sup>-3</sup>\""},
        {"Electrical resistivity", "\"9.5 10<sup>-8</sup> &Omega; m\""},
        {"Thermal conductivity", "\"85 W m<sup>-1</sup> K<sup>-1</sup>\""},
    };
    std::string helium_resistivity = "\"no data 10<sup>-8</sup> &Omega; m\"";
    std::string lithium_density = "Li=0.534,";
    std::string overrides = "# none\n";
    std::string descriptions =
        "1 The lightest element.\n2 A noble gas.\n3 The lightest metal, soft and silvery. "
        "Reacts with water; used in      rechargeable batteries.\n";

    std::string pymatgen() const {
        std::string li;
        for (const auto& [key, value] : lithium) li += ", \"" + key + "\": " + value;
        return R"({
  "H": {"Atomic no": 1, "Name": "Hydrogen", "Atomic mass": 1.00794,
        "Melting point": "14.01 K", "Boiling point": "20.28 K",
        "Density of solid": "no data kg m<sup>-3</sup>",
        "Electrical resistivity": "no data 10<sup>-8</sup> &Omega; m",
        "Thermal conductivity": "0.1805 W m<sup>-1</sup> K<sup>-1</sup>",
        "Atomic radius": 0.25, "X": 2.2, "Ionization energies": [13.598434599702],
        "Common oxidation states": [-1, 1]},
  "He": {"Atomic no": 2, "Name": "Helium", "Atomic mass": 4.002602,
        "Melting point": "0.95 K", "Boiling point": "4.22 K",
        "Electrical resistivity": )" +
               helium_resistivity + R"(,
        "Thermal conductivity": "2 (estimate)W m<sup>-1</sup> K<sup>-1</sup>",
        "Atomic radius": "no data", "Ionization energies": [24.587389011]},
  "Li": {"Atomic no": 3, "Name": "Lithium", "Atomic mass": 6.941, "Atomic radius": 1.45,
        "X": 0.98, "Ionization energies": [5.391714996, 75.64],
        "Common oxidation states": [1])" +
               li + "}\n}";
    }

    SourceTexts texts() {
        pymatgen_text = pymatgen();
        density =
            "element_densities = dict(\n    n=None,\n    H=(0.0708, \"T=-252.87\"),\n"
            "    He=(0.122, \"T=-268.93\"),\n    " +
            lithium_density + "\n    )\n";
        return {pymatgen_text, density, CRYSTALS, COVALENT, BODR, overrides, descriptions};
    }

    static constexpr const char* CRYSTALS =
        "crystal_structures = [\\\n    None, #X\n    {'symmetry': 'diatom', 'd': 0.74}, #H\n"
        "    {'symmetry': 'atom'}, #He\n    {'symmetry': 'BCC', 'a': 3.49}, #Li\n    None]\n\n"
        "def init(table):\n";
    static constexpr const char* COVALENT =
        "Cordero = \"\"\"\\\n1    H    0.31    5    129\n2    He    0.28\n"
        "3    Li    1.28    7    5789\n\"\"\"\n";
    static constexpr const char* BODR = R"(<list>
  <atom id="H"><scalar dictRef="bo:atomicNumber">1</scalar><label dictRef="bo:symbol" value="H" />
    <label dictRef="bo:name" value="Hydrogen" /><scalar dictRef="bo:mass">1.008</scalar>
    <scalar dictRef="bo:ionization">13.5984</scalar><scalar dictRef="bo:meltingpoint">14.01</scalar>
    <scalar dictRef="bo:electronegativityPauling">2.20</scalar>
    <scalar dictRef="bo:electronicConfiguration">1s1</scalar></atom>
  <atom id="He"><scalar dictRef="bo:atomicNumber">2</scalar><label dictRef="bo:symbol" value="He" />
    <label dictRef="bo:name" value="Helium" /><scalar dictRef="bo:mass">4.002602</scalar>
    <scalar dictRef="bo:electronicConfiguration">1s2</scalar></atom>
  <atom id="Li"><scalar dictRef="bo:atomicNumber">3</scalar><label dictRef="bo:symbol" value="Li" />
    <label dictRef="bo:name" value="Lithium" /><scalar dictRef="bo:mass">6.94</scalar>
    <scalar dictRef="bo:ionization">5.3917</scalar><scalar dictRef="bo:meltingpoint">453.7</scalar>
    <scalar dictRef="bo:boilingpoint">1615</scalar><scalar dictRef="bo:radiusCovalent">1.34</scalar>
    <scalar dictRef="bo:electronegativityPauling">0.98</scalar>
    <scalar dictRef="bo:electronicConfiguration">He 2s1</scalar></atom>
</list>)";

    std::string pymatgen_text, density;
};

ElementRecord record(const std::string& bytes, int n) {
    physics::RecordBytes raw;
    std::copy_n(bytes.begin() + physics::record_offset(n), raw.size(), raw.begin());
    return physics::decode_record(raw);
}

std::string build_error(Fixture& fixture) {
    try {
        build_database(fixture.texts(), 3);
    } catch (const std::runtime_error& error) {
        return error.what();
    }
    return "no error";
}

TEST(ElementSourcesTest, RecordsTakeEachFieldFromItsSource) {
    Fixture fixture;
    const std::string bytes = build_database(fixture.texts(), 3);
    ASSERT_EQ(bytes.size(), 3 * physics::RECORD_SIZE);
    const ElementRecord li = record(bytes, 3);
    EXPECT_EQ(li.name, "Lithium");
    EXPECT_EQ(li.relative_atomic_mass, 6.94f);  // bodr's
    EXPECT_EQ(li.melting_point, 453.69f);       // pymatgen's
    EXPECT_EQ(li.boiling_point, 1615.0f);
    EXPECT_EQ(li.density, 0.534f);  // periodictable's
    EXPECT_FLOAT_EQ(li.atomic_volume, 6.94f / 0.534f);
    EXPECT_EQ(li.electrical_conductivity, 0.105f);    // 1 / 9.5e-8 Ω·m, to 3 digits
    EXPECT_FLOAT_EQ(li.thermal_conductivity, 0.85f);  // W/m·K to W/cm·K
    EXPECT_EQ(li.ionization_potential, 5.391715f);    // the first of pymatgen's
    EXPECT_EQ(li.ionization_energy, 520.2f);          // 5.391715 V x 96.485, rounded
    EXPECT_EQ(li.covalent_radius, 1.28f);             // Cordero's, within 20 % of bodr's
    EXPECT_EQ(li.atomic_radius, 1.45f);
    EXPECT_EQ(li.electronegativity, 0.98f);
    EXPECT_EQ(li.crystal_structure, 2);  // BCC
    EXPECT_EQ(li.oxidation_states, "1");
    EXPECT_EQ(li.electron_configuration, "[He]2s|1|");
    EXPECT_EQ(li.acid_base, physics::ACID_BASE_UNKNOWN);
    EXPECT_EQ(li.element_type, 1);
    const ElementRecord h = record(bytes, 1);
    // A gas at 300 K and 1 atm, not the liquid's 0.0708: 2 x 1.008 g/mol p / (R T).
    EXPECT_NEAR(h.density, 8.1894e-5, 1e-8);
    EXPECT_FLOAT_EQ(h.atomic_volume, 1.008f / h.density);
    EXPECT_EQ(h.crystal_structure, 9);  // a molecule has no lattice here
    EXPECT_EQ(h.oxidation_states, "1, -1");
    const ElementRecord he = record(bytes, 2);
    EXPECT_NEAR(he.density, 1.62594e-4, 1e-8);  // monatomic
    EXPECT_EQ(he.thermal_conductivity, 0.0f);   // an estimate is no value
    EXPECT_EQ(he.electronegativity, 0.0f);      // in neither source
    EXPECT_EQ(he.electrical_conductivity, 0.0f);
}

TEST(ElementSourcesTest, ApproximateValuesAreKeptAndBoundsAreNot) {
    struct Case {
        std::string resistivity;
        float conductivity;
    };
    const Case cases[] = {
        {"\"about 55 10<sup>-8</sup> &Omega; m\"", 0.0182f},
        {"\"&gt; 10<sup>12</sup>10<sup>-8</sup> &Omega; m\"", 0},
        {"\"high 10<sup>-8</sup> &Omega; m\"", 0},
    };
    for (const Case& c : cases) {
        Fixture fixture;
        fixture.helium_resistivity = c.resistivity;
        EXPECT_FLOAT_EQ(record(build_database(fixture.texts(), 3), 2).electrical_conductivity,
                        c.conductivity)
            << c.resistivity;
    }
}

TEST(ElementSourcesTest, DisagreementStopsTheBuildUntilACorrectionSettlesIt) {
    Fixture fixture;
    fixture.lithium["Boiling point"] = "\"1118.15 K\"";  // a known fault, against bodr's 1615
    fixture.lithium_density = "Li=0.6,";                 // against pymatgen's 0.535
    const std::string error = build_error(fixture);
    EXPECT_NE(error.find("element 3 (Li) boiling_point: 1118.15 against 1615"), std::string::npos)
        << error;
    EXPECT_NE(error.find("element 3 (Li) density: 0.6 against 0.535"), std::string::npos) << error;
    fixture.overrides =
        "3 boiling_point 1615 CRC Handbook: Li bp 1342 C\n3 density 0.534 CRC Handbook: Li\n";
    fixture.overrides += "3 crystal_structure 4 a reference of ours\n";
    const ElementRecord li = record(build_database(fixture.texts(), 3), 3);
    EXPECT_EQ(li.crystal_structure, 4);
    EXPECT_EQ(li.boiling_point, 1615.0f);
    EXPECT_EQ(li.density, 0.534f);
}

TEST(ElementSourcesTest, BrokenPhysicalRulesStopTheBuild) {
    struct Case {
        std::string overrides, message;
    };
    const Case cases[] = {
        {"3 melting_point 1700 a reference of ours\n",
         "element 3 (Li): melting point not below boiling point"},
        {"3 density 0.0005 a reference of ours\n",
         "density of a gas for an element that is not one"},
        {"3 thermal_conductivity 85 W/m K instead of W/cm K\n", "thermal_conductivity 85"},
        {"1 ionization_potential 50 a higher ionization stage\n", "ionization_potential 50"},
    };
    for (const Case& c : cases) {
        Fixture fixture;
        fixture.overrides = c.overrides;
        EXPECT_NE(build_error(fixture).find(c.message), std::string::npos) << build_error(fixture);
    }
}

TEST(ElementSourcesTest, BadCorrectionsDescriptionsAndGapsStopTheBuild) {
    struct Case {
        std::string overrides, descriptions, message;
    };
    const std::string two = "1 The lightest element.\n2 A noble gas.\n";
    const Case cases[] = {
        {"3 melting_point 453\n", "", "no reference"},
        {"3 colour 4 a reference of ours\n", "", "no field \"colour\""},
        {"3 density -1 a reference of ours\n", "", "bad value"},
        {"3 crystal_structure 10 a reference of ours\n", "", "no crystal structure code 10"},
        {"3 density 1 a reference of ours\n3 density 2 a reference of ours\n", "", "a second row"},
        {"", two, "element 3: has no description"},
        {"", two + "3 " + std::string(68, 'x') + " rechargeable",
         "element 3: description not split"},
        {"", two + "3 " + std::string(70, 'x') + "rechargeable",
         "element 3: description not split"},
        {"", two + "3 " + std::string(69, 'x') + " (soft)", "element 3: description not split"},
        {"", two + "3 " + std::string(152, 'y'), "over 151 characters"},
        {"", two + "3 caf\xC3\xA9", "not plain ASCII"},
        {"", two + "3 x\n200 Beyond.\n", "bad line"},
    };
    for (const Case& c : cases) {
        Fixture fixture;
        fixture.overrides = c.overrides;
        if (!c.descriptions.empty()) fixture.descriptions = c.descriptions;
        EXPECT_NE(build_error(fixture).find(c.message), std::string::npos)
            << c.message << ": " << build_error(fixture);
    }
}

TEST(ElementSourcesTest, AnElementMissingFromASourceStopsTheBuild) {
    Fixture fixture;
    fixture.lithium.clear();
    std::string texts = fixture.pymatgen();
    const SourceTexts sources = fixture.texts();
    const std::string without_lithium = texts.substr(0, texts.find(",\n  \"Li\"")) + "\n}";
    SourceTexts missing = sources;
    missing.pymatgen_table = without_lithium;
    EXPECT_THROW(build_database(missing, 3), std::runtime_error);
}

}  // namespace
}  // namespace element_data
