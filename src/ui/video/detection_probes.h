// The probes of detection one by one, in their order, so that each can be tried
// against any adapter.
#pragma once

#include <span>
#include <string_view>

namespace ui::video {

enum class Probe { no, found, found_go_on };

struct DetectionProbe {
    std::string_view chip;  // the QUILLET_SVGA family name: "vesa", "tseng", "ahead", ...
    Probe (*run)();
};

// Each probe fills the adapter record as detection would when it finds its chip.
std::span<const DetectionProbe> detection_probes();

}  // namespace ui::video
