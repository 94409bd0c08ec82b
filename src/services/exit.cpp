#include "services/exit.h"

#include "platform/machine/machine.h"

namespace services {

void leave_screen_as_it_is(int code) {
    pc::keep_text_on_exit();
    pc::terminate(code);
}

}  // namespace services
