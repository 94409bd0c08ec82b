// The break check of a long computation, asked by the thread that runs it.
#pragma once

namespace graph {

// Asked once per computed step; true ends the computation as cancelled.
class Interrupt {
  public:
    virtual ~Interrupt() = default;
    virtual bool cancelled() = 0;
    // While this thread waits for the other core: returns within a few
    // milliseconds, having taken the waiting input.
    virtual void pause();
};

// Interrupt's pause: a sleep of a millisecond.
void pause_briefly();

class NoInterrupt : public Interrupt {
  public:
    bool cancelled() override { return false; }
};

}  // namespace graph
