// The terminal is put back whatever way a program ends: a child process runs on a
// pseudo-terminal, enters it and ends; the test reads what it wrote and the modes it
// left.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <functional>
#include <string>

#include "platform/backend/tty/terminal.h"
#include "platform/backend/tty/tty_backend.h"
#include "platform/machine/backend.h"
#include "platform/machine/machine.h"
#include "unit/platform/backend/pseudo_terminal.h"

namespace {

constexpr const char* ENTER_ALTERNATE = "\x1b[?1049h";
constexpr const char* LEAVE_ALTERNATE = "\x1b[?1049l";

struct ChildRun {
    std::string output;
    int status = 0;
    termios modes{};
};

// Runs body in a child whose standard input and output are a new pseudo-terminal;
// typed is written to the terminal once the child has entered it.
ChildRun run_on_terminal(const std::function<void()>& body, const std::string& typed = "") {
    const auto [child, master] = backend_test::start_on_terminal([&body] {
        body();
        return 0;
    });
    ChildRun run;
    std::string output;
    for (;;) {
        pollfd readable{master, POLLIN, 0};
        if (poll(&readable, 1, 5000) <= 0) break;
        char bytes[4096];
        ssize_t count = read(master, bytes, sizeof bytes);
        if (count <= 0) break;
        bool just_entered = output.find(ENTER_ALTERNATE) == std::string::npos;
        output.append(bytes, size_t(count));
        just_entered = just_entered && output.find(ENTER_ALTERNATE) != std::string::npos;
        if (just_entered && !typed.empty()) {
            EXPECT_EQ(write(master, typed.data(), typed.size()), ssize_t(typed.size()));
        }
    }
    waitpid(child, &run.status, 0);
    tcgetattr(master, &run.modes);  // the pair shares one set of modes
    close(master);
    run.output = output;
    return run;
}

void expect_restored(const ChildRun& run) {
    size_t entered = run.output.find(ENTER_ALTERNATE);
    size_t left = run.output.rfind(LEAVE_ALTERNATE);
    ASSERT_NE(entered, std::string::npos) << "the alternate screen was never entered";
    ASSERT_NE(left, std::string::npos) << "the alternate screen was not left";
    EXPECT_GT(left, entered);
    EXPECT_NE(run.output.find("\x1b[?25h", entered), std::string::npos) << "cursor not shown";
    EXPECT_TRUE(run.modes.c_lflag & ICANON);
    EXPECT_TRUE(run.modes.c_lflag & ECHO);
    EXPECT_TRUE(run.modes.c_lflag & ISIG);
}

TEST(TerminalRestoreTest, EveryEndingSignalPutsTheTerminalBack) {
    for (int signal_number : {SIGTERM, SIGHUP, SIGINT, SIGABRT, SIGSEGV, SIGFPE}) {
        SCOPED_TRACE(strsignal(signal_number));
        ChildRun run = run_on_terminal([&] {
            pc::tty::enter_terminal();
            raise(signal_number);
        });
        expect_restored(run);
        // Re-raised: the process ends by the signal (or by the sanitizer's report).
        EXPECT_TRUE(WIFSIGNALED(run.status) || WEXITSTATUS(run.status) != 0);
    }
}

TEST(TerminalRestoreTest, ExitWithoutShutdownPutsTheTerminalBack) {
    ChildRun run = run_on_terminal([] {
        pc::tty::enter_terminal();
        std::exit(1);
    });
    expect_restored(run);
    EXPECT_EQ(WEXITSTATUS(run.status), 1);
}

// Ctrl+C, Ctrl+\, Ctrl+S and Enter arrive as keys; Ctrl+Z stays the job's stop key.
bool raw_modes() {
    termios modes{};
    tcgetattr(STDIN_FILENO, &modes);
    bool keys = !(modes.c_lflag & (ICANON | ECHO)) && !(modes.c_iflag & (ICRNL | IXON)) &&
                modes.c_cc[VINTR] == _POSIX_VDISABLE && modes.c_cc[VQUIT] == _POSIX_VDISABLE;
    bool stop_key = (modes.c_lflag & ISIG) && modes.c_cc[VSUSP] == 0x1A;
    return keys && stop_key;
}

TEST(TerminalRestoreTest, RawModeWhileRunning) {
    ChildRun run = run_on_terminal([] {
        pc::tty::enter_terminal();
        bool raw = raw_modes();
        pc::tty::leave_terminal();
        _exit(raw ? 0 : 2);
    });
    expect_restored(run);
    EXPECT_EQ(WEXITSTATUS(run.status), 0) << "Ctrl+C, Ctrl+S and Enter must arrive as keys";
}

// The stop itself is left to the display test (a job of an interactive shell): here
// the child's process group has no shell, so the stop is discarded and the program
// goes straight on as after "fg".
TEST(TerminalRestoreTest, StopLeavesTheScreenAndContinueComesBackRaw) {
    ChildRun run = run_on_terminal([] {
        pc::tty::enter_terminal();
        pc::tty::take_terminal_redraw();
        raise(SIGTSTP);
        bool back = pc::tty::terminal_entered() && raw_modes() && pc::tty::take_terminal_redraw();
        pc::tty::leave_terminal();
        _exit(back ? 0 : 2);
    });
    expect_restored(run);
    size_t entered = run.output.find(ENTER_ALTERNATE);
    size_t left = run.output.find(LEAVE_ALTERNATE, entered);
    ASSERT_NE(left, std::string::npos) << "the alternate screen was not left at the stop";
    EXPECT_NE(run.output.find(ENTER_ALTERNATE, left), std::string::npos)
        << "the alternate screen was not entered again";
    EXPECT_EQ(WEXITSTATUS(run.status), 0) << "not raw and marked for a redraw after continuing";
}

// A paste far longer than the BIOS buffer reaches the program whole, in order, as it
// reads keys; the buffer never holds more than its 15 keys.
TEST(TerminalRestoreTest, PasteLongerThanTheKeyBufferIsKeptUntilRead) {
    const std::string pasted = "/home/someone/a-folder/deep/inside/it/ok";  // 40 characters
    ChildRun run = run_on_terminal(
        [&] {
            pc::Machine& machine = pc::machine();
            machine.keyboard = pc::Keyboard{};  // as earlier tests of this process left it
            std::unique_ptr<pc::Backend> backend = pc::make_tty_backend("install");
            std::string typed;
            size_t most = 0;
            for (int i = 0; i < 100 && typed.size() < pasted.size(); ++i) {
                backend->wait_events(machine, 50);
                auto& keys = machine.keyboard.buffer;
                most = std::max(most, keys.size());
                for (; !keys.empty(); keys.pop_front()) typed += char(keys.front() & 0xFF);
            }
            backend->shutdown(machine);
            _exit(typed == pasted && most <= pc::KEY_BUFFER_WORDS ? 0 : 2);
        },
        pasted);
    expect_restored(run);
    EXPECT_EQ(WEXITSTATUS(run.status), 0) << "keys of the paste were lost";
}

TEST(TerminalRestoreTest, KeptTextStaysAfterTheAlternateScreen) {
    ChildRun run = run_on_terminal([] {
        pc::Machine machine;
        pc::set_text_mode(machine.display);
        std::string line = "Usage: quillet /C";
        for (size_t i = 0; i < line.size(); ++i) {
            machine.display.cell(int(i), 0) = uint16_t(0x0700 | uint8_t(line[i]));
        }
        machine.display.cursor_row = 1;
        machine.display.touch();
        std::unique_ptr<pc::Backend> backend = pc::make_tty_backend("quillet");
        backend->present(machine);
        backend->keep_text_on_exit(machine);
        backend->shutdown(machine);
        _exit(0);
    });
    expect_restored(run);
    size_t left = run.output.rfind(LEAVE_ALTERNATE);
    EXPECT_EQ(run.output.substr(left + strlen(LEAVE_ALTERNATE)), "Usage: quillet /C\r\n");
}

}  // namespace
