#include "shell/exit.h"

#include "platform/backend/backend.h"
#include "platform/machine/machine.h"

namespace shell {

void leave_screen_as_it_is(int code) {
    pc::backend().keep_text_on_exit(pc::machine());
    pc::terminate(code);
}

}  // namespace shell
