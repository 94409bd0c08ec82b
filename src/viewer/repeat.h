// The pace of a mouse hold on an arrow cell: 49 steps at the repeat delay, 49 at half
// of it, then as fast as the screen goes.
#pragma once

namespace viewer {

class RepeatCounters {
  public:
    static constexpr int START = 50;

    // After a step: the first counter runs down, and once it is 0 the second.
    void step() {
        if (first_ > 0) --first_;
        if (first_ == 0 && second_ > 0) --second_;
    }
    // The wait after a step of a vertical move.
    int delay_ms(int repeat_delay_ms) const {
        if (first_ > 0 && second_ > 0) return repeat_delay_ms;
        if (second_ > 0) return repeat_delay_ms / 2;
        return 0;
    }
    void reset() { first_ = second_ = START; }

  private:
    int first_ = START;
    int second_ = START;
};

}  // namespace viewer
