// How long a poll that found nothing may block. A program waiting for input polls
// several things in turn; it sleeps until the next event, except for a few polls
// right after input (so every poll of its loop sees what came before it sleeps
// again) and while it watches the clock (it times something: short waits only).
#pragma once

namespace pc {

class IdleWait {
  public:
    static constexpr int UNTIL_EVENT = -1;
    // While the program reads the clock between polls.
    static constexpr int CLOCK_WAIT_MS = 10;
    // More than any program's loop polls in one pass.
    static constexpr int POLLS_AFTER_INPUT = 8;

    void input_arrived() { polls_left_ = POLLS_AFTER_INPUT; }
    void clock_read() { clock_read_ = true; }
    // The timeout for the wait of this poll, in milliseconds or UNTIL_EVENT.
    int next_timeout();

  private:
    int polls_left_ = 0;
    bool clock_read_ = false;
};

}  // namespace pc
