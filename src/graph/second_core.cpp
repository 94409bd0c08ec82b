#include "graph/second_core.h"

#include <sched.h>

#include <atomic>
#include <system_error>
#include <thread>

namespace graph {

namespace {

class Stopped : public Interrupt {
  public:
    explicit Stopped(const std::atomic<bool>& stop) : stop_(stop) {}
    bool cancelled() override { return stop_.load(std::memory_order_relaxed); }

  private:
    const std::atomic<bool>& stop_;
};

}  // namespace

unsigned usable_processors() {
    cpu_set_t set;
    if (sched_getaffinity(0, sizeof set, &set) == 0) return unsigned(CPU_COUNT(&set));
    return std::thread::hardware_concurrency();
}

bool on_two_cores(const std::function<bool(Interrupt&)>& here,
                  const std::function<bool(Interrupt&)>& there, Interrupt& interrupt) {
    std::atomic<bool> stop{false}, done{false};
    bool there_completed = false;
    std::thread worker;
    try {
        worker = std::thread([&] {
            Stopped stopped(stop);
            there_completed = there(stopped);
            done = true;
        });
    } catch (const std::system_error&) {
        // No second thread to be had: one after the other here.
        return here(interrupt) && there(interrupt);
    }
    bool completed = here(interrupt);
    while (completed && !done) {
        interrupt.pause();
        completed = !interrupt.cancelled();
    }
    if (!completed) stop = true;
    worker.join();
    return completed && there_completed;
}

}  // namespace graph
