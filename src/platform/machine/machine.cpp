// The machine's life: built on first use from QUILLET_MACHINE, ended once through
// the exit hook whatever way the process ends.
#include "platform/machine/machine.h"

#include <unistd.h>

#include <cstdio>
#include <cstdlib>

#include "platform/machine/backend.h"
#include "platform/machine/cp437.h"
#include "platform/machine/machine_private.h"
#include "platform/machine/overrides.h"
#include "platform/machine/trace.h"
#include "platform/speech/speech.h"

namespace pc {

namespace {

Machine* instance = nullptr;
bool exit_hook_registered = false;
bool finishing = false;

void apply_overrides(Machine& m) {
    std::string error;
    auto overrides = parse_machine_overrides(environment("QUILLET_MACHINE"), error);
    if (!overrides) fail_configuration(error);
    m.overrides = *overrides;
    if (m.overrides.mouse) {
        m.mouse.type = *m.overrides.mouse;
        m.mouse.installed = m.mouse.type != MouseType::none;
    }
    if (m.overrides.irq) m.mouse.irq = uint8_t(*m.overrides.irq);
}

Machine* build_machine() {
    auto* m = new Machine;      // lives until the process ends
    set_text_mode(m->display);  // the screen at power-on, not a mode change to trace
    mouse_mode_changed(m->mouse, m->display);
    instance = m;
    apply_overrides(*m);
    return m;
}

// A machine no program has started (a unit test's): nothing is shown and no input
// can come, so a wait for it ends the process; the clock moves only through delays
// and tones.
class UnattachedBackend final : public Backend {
  public:
    void present(Machine&) override {}
    void wait_events(Machine&, int) override {
        std::fprintf(stderr, "no input can come: no program has started this machine\n");
        terminate(125);
    }
    void poll_input(Machine&) override {}
    void sleep(Machine&, int ms) override { clock_ms_ += uint64_t(ms); }
    void tone(Machine&, int, int ms) override { clock_ms_ += uint64_t(ms); }
    uint64_t now_ms() override { return clock_ms_; }
    void suspend(Machine&) override {}
    void resume(Machine&) override {}
    void shutdown(Machine&) override {}

  private:
    uint64_t clock_ms_ = 0;
};

// Exit snapshot (headless), terminal restored or window closed, "exit CODE".
void finish(int code) {
    if (finishing) return;
    finishing = true;
    std::fflush(stdout);
    end_speech();
    if (instance && instance->backend) instance->backend->shutdown(*instance);
    trace("exit " + std::to_string(code));
}

void exit_hook(int status, void*) {
    finish(status & 0xFF);
}

[[noreturn]] void end_process(int code) {
    if (finishing) {  // already inside the exit hook: exit must not run twice
        std::fflush(stdout);
        _exit(code);
    }
    if (!exit_hook_registered) finish(code);
    std::exit(code);
}

}  // namespace

Machine* existing_machine() {
    return instance;
}

Machine& machine() {
    return instance ? *instance : *build_machine();
}

Adapter installed_adapter() {
    const std::optional<Adapter>& adapter = machine().overrides.adapter;
    if (adapter) return *adapter;
    return backend().shows_graphics() ? Adapter::vga : Adapter::none;
}

Backend& backend() {
    static UnattachedBackend unattached;
    Machine& m = machine();
    return m.backend ? *m.backend : unattached;
}

void name_program(const std::string& name) {
    machine().program_name = name;
}

void end_through_backend() {
    if (!exit_hook_registered) {
        // on_exit, unlike atexit, hands the hook the exit code.
        on_exit(exit_hook, nullptr);
        exit_hook_registered = true;
    }
}

std::string printable_line(std::string_view text) {
    std::string line;
    for (const char c : text) {
        const auto byte = uint8_t(c);
        if (byte >= 0x20 && byte != 0x7F) {
            line += c;
            continue;
        }
        constexpr std::string_view HEX = "0123456789ABCDEF";
        line += "\\x";
        line += HEX[byte >> 4];
        line += HEX[byte & 0xF];
    }
    return line;
}

void fail_configuration(const std::string& message) {
    std::fprintf(stderr, "%s\n", printable_line(message).c_str());
    end_process(125);
}

void terminate(int code) {
    end_process(code);
}

void set_clipboard(const std::string& text) {
    if (Machine& m = machine(); m.backend) m.backend->set_clipboard(text);
}

std::string clipboard() {
    Machine& m = machine();
    return m.backend ? m.backend->clipboard() : std::string();
}

void show_window_notice(const std::string& text) {
    trace("title " + trace_quote(utf8_to_cp437(text)));
    if (Machine& m = machine(); m.backend) m.backend->show_notice(text);
}

bool screen_shows_graphics() {
    return backend().shows_graphics();
}

bool screen_shows_whole_text() {
    return backend().shows_whole_text_screen();
}

void keep_text_on_exit() {
    if (Machine& m = machine(); m.backend) m.backend->keep_text_on_exit(m);
}

void idle() {
    speech_idle();
    Machine& m = machine();
    if (m.before_present) m.before_present();
    backend().present(m);
    backend().wait_events(m, m.idle_wait.next_timeout());
}

uint64_t now_ms() {
    Machine& m = machine();
    m.clock_ms = backend().now_ms();
    m.idle_wait.clock_read();
    return m.clock_ms;
}

void delay(int ms) {
    Machine& m = machine();
    if (ms > 0) backend().sleep(m, ms);
}

void beep(int hz, int ms) {
    Machine& m = machine();
    trace("beep " + std::to_string(hz) + " " + std::to_string(ms));
    if (ms > 0) backend().tone(m, hz, ms);
}

}  // namespace pc
