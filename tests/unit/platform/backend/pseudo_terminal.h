// A child process whose standard input and output are a new pseudo-terminal, for the
// tests of what a program does to its terminal.
#pragma once

#include <gtest/gtest.h>
#include <pty.h>
#include <unistd.h>

#include <functional>

namespace backend_test {

struct TerminalChild {
    pid_t pid;
    int master;  // the parent's side; reads end with EIO once the child is gone
};

// The child runs body in a session of its own and exits with what body returns.
inline TerminalChild start_on_terminal(const std::function<int()>& body) {
    int master = -1, slave = -1;
    EXPECT_EQ(openpty(&master, &slave, nullptr, nullptr, nullptr), 0);
    const pid_t child = fork();
    if (child == 0) {
        setsid();
        dup2(slave, STDIN_FILENO);
        dup2(slave, STDOUT_FILENO);
        close(master);
        _exit(body());
    }
    close(slave);
    return {child, master};
}

}  // namespace backend_test
