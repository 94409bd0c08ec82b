// The manual viewer program.
#pragma once

namespace viewer {

int tamo_main(int argc, char** argv);

}  // namespace viewer
