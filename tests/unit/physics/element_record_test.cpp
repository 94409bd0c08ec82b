/*
 * Pins the binary layout of one element record, 302 bytes with fixed-width texts and little-endian
 * numbers, from both sides. Encoding is checked byte by byte at fixed offsets, and decoding
 * through round trips and a hand-filled buffer. The round trip alone would not notice two fields
 * swapped in both directions, which is why the offset test reads raw bytes through its own
 * helpers.
 */
#include "physics/element_record.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstring>
#include <limits>

namespace physics {
namespace {

// Every field a value of its own, so a field at a wrong offset shows.
ElementRecord sample_record() {
    ElementRecord r;
    r.name = "Iron";
    // 151 characters plus the NUL fill the 152-byte description field exactly.
    r.description = std::string(151, 'd');
    r.crystal_structure = 2;
    r.oxidation_states = "6,3,2,0,-2";
    r.electron_configuration = "[Ar]3d|6|4s|2|";
    r.element_type = 1;
    float next = 1.5f;
    for (float* real :
         {&r.boiling_point, &r.melting_point, &r.density, &r.heat_of_vaporization,
          &r.heat_of_fusion, &r.electrical_conductivity, &r.thermal_conductivity, &r.specific_heat,
          &r.ionization_potential, &r.ionization_energy, &r.atomic_volume, &r.atomic_radius,
          &r.covalent_radius, &r.atomic_number, &r.electronegativity, &r.relative_atomic_mass}) {
        *real = next;
        // Gives 1.5, -3.375, 7.59375 and so on, with alternating signs. The sixteenth value is
        // still under 300000 in size, so none becomes infinite and gets lost in decoding.
        next *= -2.25f;
    }
    r.acid_base = 0x0365;
    r.symbol = "Unq";
    return r;
}

float real_at(const RecordBytes& bytes, std::size_t offset) {
    uint32_t bits = 0;
    // Starts at the highest byte because the lowest is stored first: 1.0f lies as 00 00 80 3F and
    // is gathered to 0x3F800000, whatever the host's byte order.
    for (int i = 3; i >= 0; --i) bits = bits << 8 | bytes[offset + i];
    return std::bit_cast<float>(bits);
}

std::string text_at(const RecordBytes& bytes, std::size_t offset, std::size_t size) {
    // The explicit size keeps NUL bytes in the result, so a comparison also covers terminators and
    // padding.
    return std::string(reinterpret_cast<const char*>(&bytes[offset]), size);
}

TEST(ElementRecordTest, RoundTripKeepsEveryField) {
    const ElementRecord record = sample_record();
    EXPECT_EQ(decode_record(encode_record(record)), record);
}

TEST(ElementRecordTest, FieldsLieAtTheirOffsetsLittleEndian) {
    ElementRecord r;
    r.name = "Hydrogen";
    r.symbol = "H";
    r.oxidation_states = "1, -1";
    r.electron_configuration = "1s|1|";
    r.description = "First";
    r.crystal_structure = 4;
    r.element_type = 2;
    r.acid_base = 0x1234;
    r.boiling_point = 20.28f;
    r.atomic_number = 1;
    r.relative_atomic_mass = 1.008f;
    const RecordBytes bytes = encode_record(r);
    // The length 9 is given because a string built from the literal alone would stop before the
    // NUL.
    EXPECT_EQ(text_at(bytes, 0, 9), std::string("Hydrogen\0", 9));
    EXPECT_EQ(text_at(bytes, 23, 6), std::string("First\0", 6));
    EXPECT_EQ(bytes[175], 4);
    EXPECT_EQ(text_at(bytes, 176, 6), std::string("1, -1\0", 6));
    EXPECT_EQ(text_at(bytes, 191, 6), std::string("1s|1|", 5) + '\0');
    EXPECT_EQ(bytes[231], 2);
    EXPECT_EQ(real_at(bytes, 232), 20.28f);
    // The acid-base word sits between the third real, which ends at 243, and the fourth, which
    // starts at 246. Reals after it are therefore not at multiples of four.
    EXPECT_EQ(bytes[244], 0x34);
    EXPECT_EQ(bytes[245], 0x12);
    EXPECT_EQ(real_at(bytes, 286), 1.0f);
    EXPECT_EQ(real_at(bytes, 294), 1.008f);
    EXPECT_EQ(text_at(bytes, 298, 4), std::string("H\0\0\0", 4));
}

TEST(ElementRecordTest, LongTextsAreCutToLeaveTheirNul) {
    ElementRecord r;
    r.name = std::string(40, 'n');
    r.symbol = "ABCDE";
    const RecordBytes bytes = encode_record(r);
    // The name field spans bytes 0 to 22, so 22 characters and a NUL fit and the other 18 are
    // dropped.
    EXPECT_EQ(bytes[22], 0);
    EXPECT_EQ(bytes[23], 0);  // the description's first byte stays empty
    const ElementRecord back = decode_record(bytes);
    EXPECT_EQ(back.name, std::string(22, 'n'));
    EXPECT_EQ(back.symbol, "ABC");
}

TEST(ElementRecordTest, TextWithoutNulEndsAtItsField) {
    // With no NUL anywhere, a decoder that searched for one would run on into the next field or
    // past the record.
    RecordBytes bytes;
    bytes.fill('x');
    const ElementRecord r = decode_record(bytes);
    EXPECT_EQ(r.name, std::string(23, 'x'));
    EXPECT_EQ(r.description, std::string(152, 'x'));
    EXPECT_EQ(r.oxidation_states, std::string(15, 'x'));
    EXPECT_EQ(r.electron_configuration, std::string(40, 'x'));
    EXPECT_EQ(r.symbol, std::string(4, 'x'));
}

TEST(ElementRecordTest, RealsThatAreNotFiniteReadAsUnknown) {
    const float odd[] = {std::numeric_limits<float>::quiet_NaN(),
                         std::numeric_limits<float>::infinity(),
                         -std::numeric_limits<float>::infinity()};
    for (float value : odd) {
        ElementRecord r = sample_record();
        r.density = value;
        r.atomic_number = value;
        const ElementRecord back = decode_record(encode_record(r));
        // Zero stands for an unknown value, so a NaN or an infinity comes back as 0 while the
        // finite reals beside it keep theirs.
        EXPECT_EQ(back.density, 0.0f) << value;
        EXPECT_EQ(back.atomic_number, 0.0f) << value;
        EXPECT_EQ(back.melting_point, r.melting_point);
    }
}

TEST(ElementRecordTest, RecordOffsets) {
    EXPECT_EQ(record_offset(1), 0);
    // 109 records of 302 bytes come before element 110, which gives 32918.
    EXPECT_EQ(record_offset(110), 32918);
    EXPECT_EQ(record_offset(110) + long(RECORD_SIZE) - 1, 33219);
}

}  // namespace
}  // namespace physics
