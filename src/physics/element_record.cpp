#include "physics/element_record.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstring>

namespace physics {

namespace {

struct TextField {
    std::string ElementRecord::*member;
    std::size_t offset, size;
};

struct RealField {
    float ElementRecord::*member;
    std::size_t offset;
};

constexpr TextField TEXT_FIELDS[] = {
    {&ElementRecord::name, 0, 23},
    {&ElementRecord::description, 23, 152},
    {&ElementRecord::oxidation_states, 176, 15},
    {&ElementRecord::electron_configuration, 191, 40},
    {&ElementRecord::symbol, 298, 4},
};

constexpr RealField REAL_FIELDS[] = {
    {&ElementRecord::boiling_point, 232},
    {&ElementRecord::melting_point, 236},
    {&ElementRecord::density, 240},
    {&ElementRecord::heat_of_vaporization, 246},
    {&ElementRecord::heat_of_fusion, 250},
    {&ElementRecord::electrical_conductivity, 254},
    {&ElementRecord::thermal_conductivity, 258},
    {&ElementRecord::specific_heat, 262},
    {&ElementRecord::ionization_potential, 266},
    {&ElementRecord::ionization_energy, 270},
    {&ElementRecord::atomic_volume, 274},
    {&ElementRecord::atomic_radius, 278},
    {&ElementRecord::covalent_radius, 282},
    {&ElementRecord::atomic_number, 286},
    {&ElementRecord::electronegativity, 290},
    {&ElementRecord::relative_atomic_mass, 294},
};

constexpr std::size_t CRYSTAL_OFFSET = 175;
constexpr std::size_t TYPE_OFFSET = 231;
constexpr std::size_t ACID_BASE_OFFSET = 244;

uint32_t little_endian(const uint8_t* at, int bytes) {
    uint32_t value = 0;
    for (int i = bytes - 1; i >= 0; --i) value = value << 8 | at[i];
    return value;
}

void put_little_endian(uint8_t* at, uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) at[i] = uint8_t(value >> (8 * i));
}

}  // namespace

ElementRecord decode_record(const RecordBytes& bytes) {
    ElementRecord record;
    for (const TextField& field : TEXT_FIELDS) {
        const auto* begin = reinterpret_cast<const char*>(bytes.data() + field.offset);
        record.*field.member = std::string(begin, strnlen(begin, field.size));
    }
    for (const RealField& field : REAL_FIELDS) {
        const float value = std::bit_cast<float>(little_endian(&bytes[field.offset], 4));
        record.*field.member = std::isfinite(value) ? value : 0.0f;
    }
    record.crystal_structure = bytes[CRYSTAL_OFFSET];
    record.element_type = bytes[TYPE_OFFSET];
    record.acid_base = uint16_t(little_endian(&bytes[ACID_BASE_OFFSET], 2));
    return record;
}

RecordBytes encode_record(const ElementRecord& record) {
    RecordBytes bytes{};
    for (const TextField& field : TEXT_FIELDS) {
        const std::string& text = record.*field.member;
        std::copy_n(text.begin(), std::min(text.size(), field.size - 1), &bytes[field.offset]);
    }
    for (const RealField& field : REAL_FIELDS)
        put_little_endian(&bytes[field.offset], std::bit_cast<uint32_t>(record.*field.member), 4);
    bytes[CRYSTAL_OFFSET] = record.crystal_structure;
    bytes[TYPE_OFFSET] = record.element_type;
    put_little_endian(&bytes[ACID_BASE_OFFSET], record.acid_base, 2);
    return bytes;
}

}  // namespace physics
