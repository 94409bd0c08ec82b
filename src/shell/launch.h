// Runs the manual viewer from a graphics screen and brings the screen and the
// mouse back afterwards; the caller redraws its own screen.
#pragma once

namespace shell {

void launch_manual();

}  // namespace shell
