#include "installer/installer.h"

#include <cstdio>

namespace installer {

int install_main(int, char**) {
    std::puts("Quillet v1.00 Installation");
    return 0;
}

}  // namespace installer
