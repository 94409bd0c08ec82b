#include "platform/backend/tty/tty_backend.h"

#include <poll.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <optional>
#include <vector>

#include "platform/backend/tty/input_decoder.h"
#include "platform/backend/tty/terminal.h"
#include "platform/backend/tty/text_renderer.h"
#include "platform/machine/machine.h"

namespace pc {

namespace {

constexpr int FRAME_MS = 16;
// How long the rest of an escape sequence may take before a lone ESC is the Esc key.
constexpr int ESCAPE_WAIT_MS = 30;
constexpr uint8_t MODIFIER_FLAGS = SHIFT_LEFT | SHIFT_RIGHT | SHIFT_CTRL | SHIFT_ALT;

uint64_t monotonic_ms() {
    using namespace std::chrono;
    return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

void deliver(Machine& machine, const tty::InputEvent& event) {
    switch (event.kind) {
        case tty::InputEvent::Kind::key: {
            // A terminal reports no key releases: the modifiers are held for this key
            // until the program has taken it (see release_modifiers).
            uint8_t& flags = machine.keyboard.shift_flags;
            flags = uint8_t((flags & ~MODIFIER_FLAGS) | (event.key.shift_flags & MODIFIER_FLAGS));
            post_key(event.key);
            break;
        }
        case tty::InputEvent::Kind::mouse_move:
            post_mouse_move(event.x, event.y);
            break;
        case tty::InputEvent::Kind::mouse_button:
            post_mouse_button(event.button, event.down);
            break;
    }
}

// Once the keys are taken, their modifiers are let go.
void release_modifiers(Machine& machine) {
    if (machine.keyboard.buffer.empty()) machine.keyboard.shift_flags &= uint8_t(~MODIFIER_FLAGS);
}

class TtyBackend final : public Backend {
  public:
    ~TtyBackend() override { finish(); }

    // The terminal shows the text cells whatever the mode: after a switch to graphics
    // it keeps the last text screen, drawn at once.
    void present(Machine& machine) override {
        machine_ = &machine;
        if (!tty::terminal_entered()) return;
        if (tty::take_terminal_redraw()) {
            renderer_.invalidate();
            tty::write_terminal("\x1b[0m\x1b[2J");
            drawn_.reset();
        }
        if (!frame_due(machine.display)) return;
        uint64_t now = monotonic_ms();
        bool text = machine.display.mode == VideoMode::text;
        if (text && now < last_present_ + FRAME_MS) return;  // the next wait wakes for it
        tty::TerminalSize size = tty::terminal_size();
        tty::write_terminal(renderer_.update(machine.display, size.columns, size.rows));
        drawn_ = Drawn::of(machine.display);
        last_present_ = now;
    }

    void wait_events(Machine& machine, int timeout_ms) override {
        release_modifiers(machine);
        present(machine);
        if (deliver_held(machine)) return;
        if (frame_due(machine.display)) {
            timeout_ms = timeout_ms < 0 ? FRAME_MS : std::min(timeout_ms, FRAME_MS);
        }
        if (!input_open_ || !tty::terminal_entered()) {
            poll(nullptr, 0, timeout_ms);
            return;
        }
        if (!read_input(timeout_ms)) return;
        while (decoder_.pending() && read_input(ESCAPE_WAIT_MS)) {
        }
        decoder_.flush(events_);
        deliver_held(machine);
    }

    void sleep(Machine& machine, int ms) override {
        uint64_t deadline = monotonic_ms() + uint64_t(std::max(ms, 0));
        for (uint64_t now = monotonic_ms(); now < deadline; now = monotonic_ms()) {
            wait_events(machine, int(deadline - now));
        }
    }

    void tone(Machine& machine, int hz, int ms) override {
        if (hz > 0) tty::write_terminal("\a");
        sleep(machine, ms);
    }

    uint64_t now_ms() override { return monotonic_ms(); }
    bool shows_graphics() const override { return false; }
    bool shows_whole_text_screen() const override {
        tty::TerminalSize size = tty::terminal_size();
        return size.columns >= TEXT_COLUMNS && size.rows >= TEXT_ROWS;
    }

    void suspend(Machine& machine) override {
        machine_ = &machine;
        tty::leave_terminal();
    }

    void resume(Machine& machine) override {
        tty::enter_terminal();
        renderer_.invalidate();
        drawn_.reset();
        last_present_ = 0;
        present(machine);
    }

    void keep_text_on_exit(Machine& machine) override {
        machine_ = &machine;
        keep_text_ = true;
    }

    void shutdown(Machine& machine) override {
        machine_ = &machine;
        finish();
    }

  private:
    // What the terminal was last brought to show.
    struct Drawn {
        std::array<uint16_t, TEXT_COLUMNS * TEXT_ROWS> cells;
        int cursor_column, cursor_row;
        bool cursor_visible;
        friend bool operator==(const Drawn&, const Drawn&) = default;
        static Drawn of(const Display& display) {
            return {display.cells, display.cursor_column, display.cursor_row,
                    display.cursor_visible};
        }
    };

    // Input is handed over in order as far as the BIOS buffer has room; the rest (a
    // paste, fast typing) waits here until the program has read keys. True when
    // something was handed over.
    bool deliver_held(Machine& machine) {
        auto next = events_.begin();
        for (; next != events_.end(); ++next) {
            bool is_key = next->kind == tty::InputEvent::Kind::key;
            if (is_key && machine.keyboard.buffer.size() >= KEY_BUFFER_WORDS) break;
            deliver(machine, *next);
        }
        bool delivered = next != events_.begin();
        events_.erase(events_.begin(), next);
        return delivered;
    }

    bool frame_due(const Display& display) const {
        return !drawn_ || !(*drawn_ == Drawn::of(display));
    }

    // Waits up to timeout_ms (no limit when negative) for bytes and decodes them; false
    // when none came. A resize of the terminal ends the wait as well.
    bool read_input(int timeout_ms) {
        std::array<pollfd, 2> waits{
            {{STDIN_FILENO, POLLIN, 0}, {tty::wake_descriptor(), POLLIN, 0}}};
        if (poll(waits.data(), waits.size(), timeout_ms) <= 0) return false;
        if (waits[1].revents != 0) tty::drain_wakes();
        if (waits[0].revents == 0) return false;
        char bytes[4096];
        ssize_t count = read(STDIN_FILENO, bytes, sizeof bytes);
        if (count <= 0) {
            if (count == 0) input_open_ = false;  // the terminal is gone: wait by the clock
            return false;
        }
        decoder_.feed(std::string_view(bytes, size_t(count)), events_);
        return true;
    }

    void finish() {
        if (finished_) return;
        finished_ = true;
        tty::leave_terminal();  // unless an exit handler already did
        if (keep_text_ && machine_) {
            tty::write_terminal(tty::plain_lines_to_cursor(machine_->display));
        }
    }

    Machine* machine_ = nullptr;
    tty::TextRenderer renderer_;
    tty::InputDecoder decoder_;
    std::vector<tty::InputEvent> events_;
    std::optional<Drawn> drawn_;
    uint64_t last_present_ = 0;
    bool input_open_ = true;
    bool keep_text_ = false;
    bool finished_ = false;
};

}  // namespace

std::unique_ptr<Backend> make_tty_backend(const std::string&) {
    if (!tty::enter_terminal()) return nullptr;
    return std::make_unique<TtyBackend>();
}

}  // namespace pc
