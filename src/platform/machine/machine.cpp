// The machine's life: built on first use from the QUILLET_* variables, ended once
// through the exit hook whatever way the process ends.
#include "platform/machine/machine.h"

#include <unistd.h>

#include <cstdio>
#include <cstdlib>

#include "platform/backend/backend.h"
#include "platform/backend/sdl/window_settings.h"
#include "platform/machine/cp437.h"
#include "platform/machine/machine_private.h"
#include "platform/machine/overrides.h"
#include "platform/machine/print_scale.h"
#include "platform/machine/trace.h"
#include "platform/speech/speech.h"

namespace pc {

namespace {

Machine* instance = nullptr;
std::string pending_program_name;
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
    auto chip = vga::parse_svga_setting(environment("QUILLET_SVGA"), error);
    if (!chip) fail_configuration(error);
    m.svga_chip = *chip;
}

// The window backend reads it; a bad value is refused here, for every backend alike.
void check_scale() {
    std::string scale = environment(sdl::SCALE_VARIABLE);
    if (!scale.empty() && !sdl::parse_scale(scale)) {
        fail_configuration("QUILLET_SCALE: \"" + scale + "\" is not 1, 2, 3 or 4");
    }
}

Machine* build_machine() {
    auto* m = new Machine;  // lives until the process ends
    m->program_name = pending_program_name;
    set_text_mode(m->display);  // the screen at power-on, not a mode change to trace
    mouse_mode_changed(m->mouse, m->display);
    instance = m;
    apply_overrides(*m);
    check_scale();
    print_scale();  // a bad value stops the start, not the first saved graph
    open_trace();
    // Objects built before the entry (the mouse) reach the machine before the program
    // has named itself; its backend then waits for start_program.
    if (!m->program_name.empty()) m->backend = make_backend(m->program_name);
    return m;
}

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
    Machine& m = machine();
    if (!m.backend) m.backend = make_backend(m.program_name);
    return *m.backend;
}

void start_program(const std::string& name, int, char**, ScreenUse use) {
    pending_program_name = name;
    if (instance) instance->program_name = name;
    Machine& m = machine();
    if (!m.backend) m.backend = make_backend(name, use == ScreenUse::prints_only);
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
