// The six-digit token the calculator passes to the manual viewer, which refuses to
// run without it. Both programs include this one definition.
#pragma once

namespace services {

inline constexpr char VIEWER_TOKEN[] = "407215";

}  // namespace services
