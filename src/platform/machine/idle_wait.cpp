/*
 * Spends the polls left after input before the clock flag, which lasts one wait.
 */
#include "platform/machine/idle_wait.h"

namespace pc {

int IdleWait::next_timeout() {
    if (polls_left_ > 0) {
        --polls_left_;
        return 0;
    }
    if (clock_read_) {
        clock_read_ = false;
        return CLOCK_WAIT_MS;
    }
    return UNTIL_EVENT;
}

}  // namespace pc
