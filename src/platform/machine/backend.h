// What connects the machine to the world: a window (sdl), a terminal (tty) or a
// script and snapshots (headless). The machine owns this interface; the backends
// implement it above the machine, and a program's start installs one
// (platform/backend/start.h). The programs never see a backend.
#pragma once

#include <cstdint>
#include <string>

namespace pc {

struct Machine;

class Backend {
  public:
    virtual ~Backend() = default;
    // Shows the display if it changed since the last present (at most ~60 a second).
    virtual void present(Machine& machine) = 0;
    // Delivers waiting input to the machine (post_key, post_mouse_*); when there is
    // none, blocks for the next event or at most timeout_ms (no limit when negative,
    // but a frame that is due still ends the wait in time to show it).
    virtual void wait_events(Machine& machine, int timeout_ms) = 0;
    // Takes the input that is already there without waiting, for long work that polls
    // between its steps (a copy looking for Ctrl+C). Scripted input comes only when the
    // program waits, so a headless backend takes none here.
    virtual void poll_input(Machine& machine) { wait_events(machine, 0); }
    // Waits ms milliseconds while presenting and taking input.
    virtual void sleep(Machine& machine, int ms) = 0;
    // Plays a square wave; returns when it has sounded for ms.
    virtual void tone(Machine& machine, int hz, int ms) = 0;
    // Monotonic milliseconds (virtual in headless runs).
    virtual uint64_t now_ms() = 0;
    // Around a child program: give the screen away and take it back.
    virtual void suspend(Machine& machine) = 0;
    virtual void resume(Machine& machine) = 0;
    // Whether graphics modes can be shown at all (a terminal shows only text).
    virtual bool shows_graphics() const { return true; }
    // Whether the whole 80 x 25 text screen can be seen (a terminal may be smaller).
    virtual bool shows_whole_text_screen() const { return true; }
    // Desktop clipboard; empty where there is none.
    virtual void set_clipboard(const std::string& text) { (void)text; }
    virtual std::string clipboard() { return {}; }
    // Tells the user in the window's title for a few seconds (F12, a copy).
    virtual void show_notice(const std::string& text) { (void)text; }
    // The program leaves its text on the screen on purpose (usage text, a failed check):
    // on a terminal, after leaving the alternate screen at shutdown, the text screen's
    // rows down to the cursor are printed as plain lines so they stay visible.
    virtual void keep_text_on_exit(Machine& machine) { (void)machine; }
    // Last chance before the process ends: restore the terminal, close the window.
    virtual void shutdown(Machine& machine) = 0;
};

}  // namespace pc
