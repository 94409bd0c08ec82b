#include "calc/state.h"

namespace calc {

CalcState state;

}  // namespace calc
