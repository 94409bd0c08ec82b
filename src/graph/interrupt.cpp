#include "graph/interrupt.h"

#include <chrono>
#include <thread>

namespace graph {

void Interrupt::pause() {
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
}

}  // namespace graph
