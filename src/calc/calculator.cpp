#include "calc/calculator.h"

namespace calc {

void calculator() {}

}  // namespace calc
