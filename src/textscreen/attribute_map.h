// The attribute map of a monochrome adapter: the colour attributes the programs ask
// for, turned into the few a monochrome screen shows (normal, bright, reverse).
#pragma once

#include <cstdint>

namespace textscreen {

// The written attribute for a requested one (07h when the table has no entry).
uint8_t mono_attribute(uint8_t requested);

// The attribute put_cell writes on a monochrome screen: an attribute equal to the
// last mapped one is written as it is; any other is mapped and remembered.
uint8_t map_for_mono(uint8_t requested, uint8_t& last_mapped);

}  // namespace textscreen
