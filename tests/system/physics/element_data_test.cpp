// The generated Periodic.Dbs against a handbook, against the physical rules every
// record keeps, and against the reviewed corrections it was built with. The
// record layout is decoded here on its own, not with the product's reader.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace element_data_test {
namespace {

struct Record {
    std::string name, description, symbol;
    uint8_t element_type = 0, crystal_structure = 0;
    uint16_t acid_base = 0;
    float boiling_point = 0, melting_point = 0, density = 0, electrical_conductivity = 0,
          thermal_conductivity = 0, ionization_potential = 0, ionization_energy = 0,
          atomic_volume = 0, covalent_radius = 0, relative_atomic_mass = 0;
};

float real_at(const std::string& bytes, std::size_t offset) {
    float value;
    std::memcpy(&value, bytes.data() + offset, sizeof value);
    return value;
}

std::string text_at(const std::string& bytes, std::size_t offset, std::size_t size) {
    const std::string field = bytes.substr(offset, size);
    return field.substr(0, field.find('\0'));
}

std::string file_text(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

const std::vector<Record>& records() {
    static const std::vector<Record> all = [] {
        const std::string bytes = file_text(std::string(QUILLET_DIST_DIR) + "/Periodic.Dbs");
        std::vector<Record> out;
        for (std::size_t at = 0; at + 302 <= bytes.size(); at += 302) {
            const std::string r = bytes.substr(at, 302);
            Record record;
            record.name = text_at(r, 0, 23);
            record.description = text_at(r, 23, 152);
            record.symbol = text_at(r, 298, 4);
            record.element_type = uint8_t(r[231]);
            record.crystal_structure = uint8_t(r[175]);
            record.acid_base = uint16_t(uint8_t(r[244]) | uint8_t(r[245]) << 8);
            record.boiling_point = real_at(r, 232);
            record.melting_point = real_at(r, 236);
            record.density = real_at(r, 240);
            record.electrical_conductivity = real_at(r, 254);
            record.thermal_conductivity = real_at(r, 258);
            record.ionization_potential = real_at(r, 266);
            record.ionization_energy = real_at(r, 270);
            record.atomic_volume = real_at(r, 274);
            record.covalent_radius = real_at(r, 282);
            record.relative_atomic_mass = real_at(r, 294);
            out.push_back(record);
        }
        return out;
    }();
    return all;
}

const Record& element(int number) {
    return records().at(number - 1);
}

constexpr double C_TO_K = 273.15;

// Haynes (ed.), CRC Handbook of Chemistry and Physics, 97th ed. (2016): melting and
// boiling points (section 4), densities at 20 °C (section 4; gases from their
// density at 0 °C and 1 atm, scaled to 300 K), thermal conductivity at 300 K and
// electrical resistivity at 20 °C (section 12). Conductivities are in the record's
// units: W/cm·K and 10^6/Ω·cm, the latter 1 / (resistivity in µΩ·cm).
struct Handbook {
    int element;
    double melting_c, boiling_c, density, thermal, resistivity_micro_ohm_cm;
};

constexpr double GAS_300K = 273.15 / 300;

const Handbook HANDBOOK[] = {
    {3, 180.50, 1342, 0.534, 0.847, 9.28},                      // Li
    {7, -210.00, -195.79, 1.2506e-3 * GAS_300K, 0.000258, 0},   // N
    {10, -248.59, -246.05, 0.9002e-3 * GAS_300K, 0.000491, 0},  // Ne
    {11, 97.794, 882.94, 0.97, 1.42, 4.77},                     // Na
    {13, 660.32, 2519, 2.70, 2.37, 2.65},                       // Al
    {26, 1538, 2861, 7.87, 0.802, 9.61},                        // Fe
    {29, 1084.62, 2562, 8.96, 4.01, 1.678},                     // Cu
    {47, 961.78, 2162, 10.5, 4.29, 1.587},                      // Ag
    {74, 3422, 5555, 19.3, 1.73, 5.28},                         // W
    {79, 1064.18, 2856, 19.3, 3.17, 2.214},                     // Au
    {80, -38.83, 356.62, 13.53, 0.0834, 95.8},                  // Hg (liquid)
    {82, 327.46, 1749, 11.3, 0.353, 20.8},                      // Pb
};

// Tolerances by field: how far compilations of the same quantity spread.
constexpr double TEMPERATURE_TOLERANCE = 0.015;
constexpr double DENSITY_TOLERANCE = 0.02;
constexpr double CONDUCTIVITY_TOLERANCE = 0.08;

void expect_near_relative(double value, double handbook, double tolerance, const char* field,
                          int number) {
    EXPECT_NEAR(value, handbook, tolerance * handbook) << field << " of element " << number;
}

TEST(ElementDataTest, ValuesAgreeWithTheHandbook) {
    for (const Handbook& h : HANDBOOK) {
        const Record& r = element(h.element);
        expect_near_relative(r.melting_point, h.melting_c + C_TO_K, TEMPERATURE_TOLERANCE,
                             "melting point", h.element);
        expect_near_relative(r.boiling_point, h.boiling_c + C_TO_K, TEMPERATURE_TOLERANCE,
                             "boiling point", h.element);
        expect_near_relative(r.density, h.density, DENSITY_TOLERANCE, "density", h.element);
        expect_near_relative(r.thermal_conductivity, h.thermal, CONDUCTIVITY_TOLERANCE,
                             "thermal conductivity", h.element);
        if (h.resistivity_micro_ohm_cm == 0) {
            EXPECT_EQ(r.electrical_conductivity, 0) << h.element;
        } else {
            expect_near_relative(r.electrical_conductivity, 1 / h.resistivity_micro_ohm_cm,
                                 CONDUCTIVITY_TOLERANCE, "electrical conductivity", h.element);
        }
    }
}

TEST(ElementDataTest, EveryRecordKeepsThePhysicalRules) {
    ASSERT_EQ(records().size(), 110u);
    constexpr double R = 8.314462618, ATM = 101325, T = 300, FARADAY_KJ = 96.485;
    int conductivities = 0;
    for (int n = 1; n <= 110; ++n) {
        const Record& r = element(n);
        // Carbon and arsenic sublime at 1 atm: the boiling point is the sublimation
        // point, the melting point a triple point under pressure.
        const bool sublimes = n == 6 || n == 33;
        if (r.melting_point != 0 && r.boiling_point != 0) {
            EXPECT_EQ(r.melting_point < r.boiling_point, !sublimes) << r.symbol;
        }
        if (r.element_type == 2) {
            const int atoms = r.symbol == "H" || r.symbol == "N" || r.symbol == "O" ||
                                      r.symbol == "F" || r.symbol == "Cl"
                                  ? 2
                                  : 1;
            const double ideal = atoms * r.relative_atomic_mass * ATM / (R * T) * 1e-6;
            EXPECT_NEAR(r.density, ideal, 1e-3 * ideal) << r.symbol;
        } else if (r.density != 0) {
            EXPECT_GT(r.density, 0.4) << r.symbol;  // no liquid or gas density of a gas
            EXPECT_LT(r.density, 23) << r.symbol;
        }
        if (r.density != 0)
            EXPECT_NEAR(r.atomic_volume, r.relative_atomic_mass / r.density, 1e-4 * r.atomic_volume)
                << r.symbol;
        else
            EXPECT_EQ(r.atomic_volume, 0) << r.symbol;
        // Both from one source: within the 0.1 kJ/mol the energy is rounded to.
        EXPECT_NEAR(r.ionization_energy, r.ionization_potential * FARADAY_KJ, 0.1) << r.symbol;
        if (r.ionization_potential != 0) {
            EXPECT_GT(r.ionization_potential, 3.8) << r.symbol;   // caesium's 3.89 V
            EXPECT_LT(r.ionization_potential, 24.6) << r.symbol;  // helium's 24.59 V
        }
        EXPECT_LE(r.electrical_conductivity, 0.7) << r.symbol;  // silver's 0.63
        EXPECT_LE(r.thermal_conductivity, 25) << r.symbol;      // diamond's 22
        conductivities += r.electrical_conductivity > 0;
        // No element reads "Neutral" for lack of data: an unknown character is
        // marked in the bits the plain format leaves unread.
        if ((r.acid_base & 0x0300) == 0) {
            EXPECT_EQ(r.acid_base & 0x0400, 0x0400) << r.symbol;
        }
    }
    EXPECT_GE(conductivities, 75);
}

TEST(ElementDataTest, DescriptionsSplitAtAWord) {
    for (int n = 1; n <= 110; ++n) {
        const std::string& d = element(n).description;
        ASSERT_FALSE(d.empty()) << n;
        ASSERT_LE(d.size(), 151u) << n;
        if (d.size() <= 70) continue;
        EXPECT_EQ(d[69], ' ') << n << ": " << d.substr(0, 70) << "|";
        EXPECT_TRUE(std::isalnum(static_cast<unsigned char>(d[70]))) << n << ": |" << d.substr(70);
        EXPECT_NE(d.substr(0, 70).find_last_not_of(' '), std::string::npos) << n;
    }
}

TEST(ElementDataTest, EveryCorrectionHasAReferenceAndIsInTheRecord) {
    std::istringstream lines(
        file_text(std::string(QUILLET_SOURCE_DIR) + "/data/element_overrides.txt"));
    std::string line;
    int rows = 0;
    while (std::getline(lines, line)) {
        if (line.empty() || line[0] == '#') continue;
        std::istringstream fields(line);
        int number = 0;
        std::string field, reference;
        double value = -1;
        ASSERT_TRUE(fields >> number >> field >> value) << line;
        std::getline(fields >> std::ws, reference);
        EXPECT_GE(reference.size(), 10u) << line;
        ASSERT_GE(number, 1);
        ASSERT_LE(number, 110);
        const Record& r = element(number);
        const float* stored = field == "melting_point"             ? &r.melting_point
                              : field == "boiling_point"           ? &r.boiling_point
                              : field == "density"                 ? &r.density
                              : field == "electrical_conductivity" ? &r.electrical_conductivity
                              : field == "ionization_potential"    ? &r.ionization_potential
                              : field == "covalent_radius"         ? &r.covalent_radius
                                                                   : nullptr;
        if (stored) {
            EXPECT_EQ(*stored, float(value)) << line;
        } else if (field == "crystal_structure") {
            EXPECT_EQ(r.crystal_structure, value) << line;
        } else {
            ADD_FAILURE() << "a field this test does not read: " << line;
        }
        ++rows;
    }
    EXPECT_GT(rows, 0);
}

}  // namespace
}  // namespace element_data_test
