#include "platform/backend/tty/terminal.h"

#include <fcntl.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

#include <array>
#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstring>

namespace pc::tty {

namespace {

// Alternate screen, cleared; button and drag reports in the SGR form.
constexpr std::string_view ENTER = "\x1b[?1049h\x1b[0m\x1b[2J\x1b[?1000h\x1b[?1002h\x1b[?1006h";
constexpr std::string_view RESTORE = "\x1b[?1006l\x1b[?1002l\x1b[?1000l\x1b[0m\x1b[?25h\x1b[?1049l";

constexpr std::array<int, 10> ENDING_SIGNALS = {SIGTERM, SIGHUP, SIGINT, SIGQUIT, SIGSEGV,
                                                SIGABRT, SIGBUS, SIGFPE, SIGILL,  SIGPIPE};

// Shared with the signal handlers, so plain data.
struct State {
    termios saved{};
    termios raw{};
    volatile sig_atomic_t entered = 0;
    bool handlers_installed = false;
    std::array<struct sigaction, ENDING_SIGNALS.size()> previous{};
};
State state;
std::atomic<bool> redraw{false};
// The self-pipe the resize and continue handlers write to: [0] is read, [1] written.
std::array<int, 2> wake_pipe = {-1, -1};

void write_all(int fd, const char* data, size_t size) {
    while (size > 0) {
        ssize_t written = ::write(fd, data, size);
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) return;
        data += written;
        size -= size_t(written);
    }
}

// Async-signal-safe.
void restore_now() {
    if (!state.entered) return;
    state.entered = 0;
    write_all(STDOUT_FILENO, RESTORE.data(), RESTORE.size());
    tcsetattr(STDIN_FILENO, TCSAFLUSH, &state.saved);
}

void on_ending_signal(int signal_number) {
    int saved_errno = errno;
    restore_now();
    for (size_t i = 0; i < ENDING_SIGNALS.size(); ++i) {
        if (ENDING_SIGNALS[i] == signal_number)
            sigaction(signal_number, &state.previous[i], nullptr);
    }
    errno = saved_errno;
    raise(signal_number);
}

// Ends a wait for input from a signal handler: async-signal-safe.
void wake_waits() {
    int saved_errno = errno;
    const char byte = 0;
    if (wake_pipe[1] >= 0) (void)!::write(wake_pipe[1], &byte, 1);  // full: a wake is pending
    errno = saved_errno;
}

void on_resize(int) {
    redraw = true;
    wake_waits();
}

// Async-signal-safe: raw mode and the program's screen again, drawn anew.
void reenter_now() {
    tcsetattr(STDIN_FILENO, TCSAFLUSH, &state.raw);
    write_all(STDOUT_FILENO, ENTER.data(), ENTER.size());
    state.entered = 1;
    redraw = true;
    wake_waits();
}

void on_continue(int);

void catch_signal(int signal_number, void (*handler)(int)) {
    struct sigaction action {};
    action.sa_handler = handler;
    action.sa_flags = SA_RESTART;
    sigemptyset(&action.sa_mask);
    sigaction(signal_number, &action, nullptr);
}

// Ctrl+Z: the user's screen and modes while stopped; raw and redrawn on continue.
void on_stop(int signal_number) {
    int saved_errno = errno;
    bool was_entered = state.entered;
    restore_now();
    signal(signal_number, SIG_DFL);
    sigset_t stop;
    sigemptyset(&stop);
    sigaddset(&stop, signal_number);
    sigprocmask(SIG_UNBLOCK, &stop, nullptr);
    raise(signal_number);  // stops here until continued
    catch_signal(signal_number, on_stop);
    if (was_entered) reenter_now();
    errno = saved_errno;
}

// Continued after a stop that could not be caught: the shell may have changed the
// modes and written over the screen.
void on_continue(int) {
    int saved_errno = errno;
    if (state.entered) reenter_now();
    errno = saved_errno;
}

void install_handlers() {
    if (state.handlers_installed) return;
    state.handlers_installed = true;
    struct sigaction action {};
    action.sa_handler = on_ending_signal;
    sigemptyset(&action.sa_mask);
    for (size_t i = 0; i < ENDING_SIGNALS.size(); ++i) {
        sigaction(ENDING_SIGNALS[i], &action, &state.previous[i]);
    }
    if (pipe2(wake_pipe.data(), O_CLOEXEC | O_NONBLOCK) != 0) wake_pipe = {-1, -1};
    catch_signal(SIGWINCH, on_resize);
    catch_signal(SIGTSTP, on_stop);
    catch_signal(SIGCONT, on_continue);
    std::atexit(restore_now);
}

}  // namespace

bool enter_terminal() {
    if (state.entered) return true;
    if (!isatty(STDIN_FILENO) || !isatty(STDOUT_FILENO)) return false;
    if (tcgetattr(STDIN_FILENO, &state.saved) != 0) return false;
    termios& raw = state.raw;
    raw = state.saved;
    raw.c_iflag &= ~tcflag_t(ICRNL | INLCR | IGNCR | IXON | ISTRIP | BRKINT);
    raw.c_lflag &= ~tcflag_t(ICANON | ECHO | ECHONL | IEXTEN);
    // Ctrl+C and Ctrl+\ are keys of the programs; Ctrl+Z still stops the job.
    raw.c_lflag |= ISIG;
    raw.c_cc[VINTR] = _POSIX_VDISABLE;
    raw.c_cc[VQUIT] = _POSIX_VDISABLE;
    raw.c_cc[VMIN] = 1;
    raw.c_cc[VTIME] = 0;
    install_handlers();
    tcsetattr(STDIN_FILENO, TCSAFLUSH, &raw);
    state.entered = 1;
    write_terminal(ENTER);
    return true;
}

void leave_terminal() {
    restore_now();
}

bool terminal_entered() {
    return state.entered;
}

void write_terminal(std::string_view text) {
    write_all(STDOUT_FILENO, text.data(), text.size());
}

TerminalSize terminal_size() {
    winsize size{};
    if (ioctl(STDOUT_FILENO, TIOCGWINSZ, &size) != 0 || size.ws_col == 0 || size.ws_row == 0) {
        return {};
    }
    return {size.ws_col, size.ws_row};
}

bool take_terminal_redraw() {
    return redraw.exchange(false);
}

int wake_descriptor() {
    return wake_pipe[0];
}

void drain_wakes() {
    std::array<char, 64> bytes;
    while (wake_pipe[0] >= 0 && ::read(wake_pipe[0], bytes.data(), bytes.size()) > 0) {
    }
}

}  // namespace pc::tty
