#include <array>

#include "graph/family.h"

namespace graph {

const Family* family_for(int number) {
    static const std::array<const Family*, 7> families = {
        &STRAIGHT_LINE, &ABSOLUTE_VALUE, &EXPONENTIAL,   &HYPERBOLA,
        &PARABOLA,      &NTH_DEGREE,     &TRIGONOMETRIC,
    };
    if (number < 1 || number > int(families.size())) return nullptr;
    return families[std::size_t(number - 1)];
}

std::string plain_inverse_label(const FamilyRun&, char name) {
    return std::string(1, name) + "'(x)";
}

}  // namespace graph
