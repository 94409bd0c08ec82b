#include "viewer/viewer.h"

#include <cstdio>

namespace viewer {

int tamo_main(int, char**) {
    std::puts("Tamo v1.00 Manual Viewer");
    return 0;
}

}  // namespace viewer
