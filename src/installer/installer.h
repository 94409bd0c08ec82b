// The installer program.
#pragma once

namespace installer {

int install_main(int argc, char** argv);

}  // namespace installer
