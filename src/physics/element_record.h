// The 302-byte element record of Periodic.Dbs and its decoded form.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

namespace physics {

inline constexpr std::size_t RECORD_SIZE = 302;
inline constexpr int ELEMENT_LIMIT = 110;

// The acid_base word's bit 10, which readers of the plain format ignore: nothing
// is known of the element's acid or base character.
inline constexpr uint16_t ACID_BASE_UNKNOWN = 1 << 10;

using RecordBytes = std::array<uint8_t, RECORD_SIZE>;

// Texts are CP437 bytes. A real of 0 means that no value is known.
struct ElementRecord {
    std::string name;
    std::string description;
    uint8_t crystal_structure = 0;
    std::string oxidation_states;
    std::string electron_configuration;
    uint8_t element_type = 0;
    float boiling_point = 0;
    float melting_point = 0;
    float density = 0;
    uint16_t acid_base = 0;
    float heat_of_vaporization = 0;
    float heat_of_fusion = 0;
    float electrical_conductivity = 0;
    float thermal_conductivity = 0;
    float specific_heat = 0;
    float ionization_potential = 0;
    float ionization_energy = 0;
    float atomic_volume = 0;
    float atomic_radius = 0;
    float covalent_radius = 0;
    float atomic_number = 0;
    float electronegativity = 0;
    float relative_atomic_mass = 0;
    std::string symbol;

    bool operator==(const ElementRecord&) const = default;
};

// A text is read up to its NUL, or to the end of its field when it has none; a real
// that is not finite reads as 0, unknown.
ElementRecord decode_record(const RecordBytes& bytes);
// Texts longer than their field less its NUL are cut to fit.
RecordBytes encode_record(const ElementRecord& record);

// Where record n (1-based) begins in the file.
constexpr long record_offset(int n) {
    return long(n - 1) * long(RECORD_SIZE);
}

}  // namespace physics
