#include "graph/interrupt.h"

#include <chrono>
#include <thread>

namespace graph {

void pause_briefly() {
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
}

void Interrupt::pause() {
    pause_briefly();
}

}  // namespace graph
