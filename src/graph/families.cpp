#include "graph/family.h"

namespace graph {

const Family* family_for(int number) {
    switch (number) {
        case 5:
            return &PARABOLA;
        case 6:
            return &NTH_DEGREE;
        default:
            return nullptr;
    }
}

}  // namespace graph
