// The calculator program's entry: start-up checks, title menu, break keys.
#pragma once

namespace shell {

int quillet_main(int argc, char** argv);

}  // namespace shell
