/*
 * Reduces colour attributes to monochrome ones through a fixed table, with one remembered result
 * kept by the caller.
 */
#include "textscreen/attribute_map.h"

#include <array>
#include <utility>

namespace textscreen {

namespace {

// Searched in order; the first match wins.
constexpr std::array<std::pair<uint8_t, uint8_t>, 17> MONO_MAP{{
    {0x0F, 0x0F},
    {0x01, 0x01},
    {0x1E, 0x70},  //
    {0x71, 0x70},
    {0x72, 0x70},
    {0x73, 0x70},
    {0x74, 0x70},
    {0x75, 0x70},  //
    {0x76, 0x70},
    {0x78, 0x70},
    {0x79, 0x70},
    {0x7A, 0x70},
    {0x7B, 0x70},  //
    {0x7C, 0x70},
    {0x7D, 0x70},
    {0x7E, 0x70},
    {0x7F, 0x70},
}};

constexpr uint8_t MONO_DEFAULT = 0x07;

}  // namespace

uint8_t mono_attribute(uint8_t requested) {
    for (const auto& [from, to] : MONO_MAP) {
        if (from == requested) return to;
    }
    return MONO_DEFAULT;
}

uint8_t map_for_mono(uint8_t requested, uint8_t& last_mapped) {
    // After 0x1E has become 0x70, a request for 0x70 stays 0x70; the table has no entry for it and
    // would give 0x07.
    if (requested == last_mapped) return requested;
    last_mapped = mono_attribute(requested);
    return last_mapped;
}

}  // namespace textscreen
