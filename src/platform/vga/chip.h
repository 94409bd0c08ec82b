// Which super-VGA chip the virtual card behaves as (QUILLET_SVGA).
#pragma once

#include <optional>
#include <string_view>

namespace pc::vga {

enum class Chip {
    vesa,
    ati,
    everex,
    compaq,
    ncr,
    trident,
    video7,
    genoa,
    cirrus1,
    paradise,
    ct,
    tseng3000,
    tseng4000,
    ahead_a,
    ahead_b,
    cirrus54,
    oak,
    none,
};

inline constexpr int CHIP_COUNT = int(Chip::none) + 1;

// The setting's name of a chip ("vesa", "ahead-a", ...).
std::string_view chip_name(Chip chip);
// The chip of a setting's name; nothing for an unknown name.
std::optional<Chip> chip_named(std::string_view name);
// QUILLET_SVGA's value: empty means the default, vesa. Nothing, with a one-line
// reason in error, for an unknown name.
std::optional<Chip> parse_svga_setting(std::string_view text, std::string& error);

}  // namespace pc::vga
