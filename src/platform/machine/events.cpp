#include "platform/machine/events.h"

#include "platform/machine/backend.h"
#include "platform/machine/machine.h"

namespace pc {

void take_waiting_events() {
    Machine& m = machine();
    backend().present(m);
    backend().wait_events(m, 0);
}

}  // namespace pc
