// The user's terminal while a program runs on it: raw keyboard bytes (no echo, no
// line editing, no signals from Ctrl+C), the alternate screen, mouse reports. Every
// way out puts it back: leave(), normal exit, and the signals that end a process
// (restored with async-signal-safe writes and tcsetattr, then re-raised). Ctrl+Z
// stops the program with the user's screen and modes back; continued, it is raw again.
#pragma once

#include <string_view>

namespace pc::tty {

struct TerminalSize {
    int columns = 80;
    int rows = 25;
};

// Switches standard input and output (both terminals) into the running state.
// False when they are not terminals.
bool enter_terminal();
// Puts the terminal back as it was before enter_terminal; does nothing when it is not
// entered.
void leave_terminal();
bool terminal_entered();
// Writes all of the text to the terminal.
void write_terminal(std::string_view text);
TerminalSize terminal_size();
// True once after the terminal was resized, or after the program was continued from a
// stop (Ctrl+Z): everything is to be drawn anew.
bool take_terminal_redraw();
// Readable after a resize or a continue, so that a wait for input ends for it; -1
// before the terminal was first entered. drain_wakes empties it.
int wake_descriptor();
void drain_wakes();

}  // namespace pc::tty
