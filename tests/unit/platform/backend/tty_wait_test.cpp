// The terminal's wait for input with no time limit ends for what the program must see
// at once: a key, a resize (even one signalled just before the wait began) and a
// frame that is due. A child process runs on a pseudo-terminal; a wait that never
// ends is killed and fails the case.
#include <gtest/gtest.h>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <functional>
#include <string>
#include <vector>

#include "platform/backend/tty/tty_backend.h"
#include "platform/machine/backend.h"
#include "platform/machine/machine.h"
#include "unit/platform/backend/pseudo_terminal.h"

namespace {

constexpr int NO_LIMIT = -1;
constexpr auto PATIENCE = std::chrono::seconds(5);
constexpr const char* ENTERED = "\x1b[?1049h";  // the alternate screen

// Runs body on a new pseudo-terminal and types `typed` once the body has entered the
// terminal; the child's exit code, or -1 when it was still running after PATIENCE.
int run_on_terminal(std::string typed, const std::function<int()>& body) {
    const auto [child, master] = backend_test::start_on_terminal(body);
    const auto deadline = std::chrono::steady_clock::now() + PATIENCE;
    std::string output;
    int status = 0;
    while (waitpid(child, &status, WNOHANG) == 0) {
        if (std::chrono::steady_clock::now() > deadline) {
            kill(child, SIGKILL);
            waitpid(child, &status, 0);
            close(master);
            return -1;
        }
        pollfd readable{master, POLLIN, 0};
        char bytes[4096];
        if (poll(&readable, 1, 10) <= 0) continue;
        const ssize_t count = read(master, bytes, sizeof bytes);
        if (count < 0) break;
        output.append(bytes, std::size_t(count));
        if (!typed.empty() && output.find(ENTERED) != std::string::npos) {
            EXPECT_EQ(write(master, typed.data(), typed.size()), ssize_t(typed.size()));
            typed.clear();
        }
    }
    close(master);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

TEST(TtyWaitTest, AWaitWithoutLimitEndsForWhatMustBeSeen) {
    struct Case {
        std::string what;
        std::string typed;
        std::function<void(pc::Machine&)> before_wait;
        std::function<bool(const pc::Machine&)> seen;
    };
    const auto nothing = [](pc::Machine&) {};
    const auto anything = [](const pc::Machine&) { return true; };
    const std::vector<Case> cases = {
        {"a key", "x", nothing, [](const pc::Machine& m) { return m.keyboard.buffer.size() == 1; }},
        {"a resize signalled before the wait", "", [](pc::Machine&) { raise(SIGWINCH); }, anything},
        {"a change drawn just before", "",
         [](pc::Machine& m) {
             m.display.cell(0, 0) = 0x0741;
             m.display.touch();
         },
         anything},
    };
    for (const Case& c : cases) {
        const int code = run_on_terminal(c.typed, [&] {
            // The process's machine (keys are posted there), on a text screen.
            pc::Machine& machine = pc::machine();
            pc::set_text_mode(machine.display);
            machine.keyboard = {};
            std::unique_ptr<pc::Backend> backend = pc::make_tty_backend("Tamo");
            if (!backend) return 3;
            backend->present(machine);
            c.before_wait(machine);
            backend->wait_events(machine, NO_LIMIT);
            const bool seen = c.seen(machine);
            backend->shutdown(machine);
            return seen ? 0 : 2;
        });
        EXPECT_EQ(code, 0) << c.what << (code == -1 ? ": the wait never ended" : "");
    }
}

}  // namespace
