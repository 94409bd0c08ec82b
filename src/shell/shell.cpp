#include "shell/shell.h"

#include <cstdio>

namespace shell {

int quillet_main(int, char**) {
    std::puts("Quillet v1.00 Scientific Calculator");
    return 0;
}

}  // namespace shell
