#include "platform/backend/backend.h"

#include <cstdio>
#include <string>

#include "platform/backend/headless/headless_backend.h"
#include "platform/backend/sdl/sdl_backend.h"
#include "platform/backend/tty/tty_backend.h"
#include "platform/machine/machine.h"
#include "platform/machine/machine_private.h"

namespace pc {

namespace {

enum class Video { sdl, tty, headless };

bool on_a_desktop() {
    return !environment("DISPLAY").empty() || !environment("WAYLAND_DISPLAY").empty();
}

Video chosen_video(const std::string& program_name) {
    std::string video = environment("QUILLET_VIDEO");
    if (video == "sdl") return Video::sdl;
    if (video == "tty") return Video::tty;
    if (video == "headless") return Video::headless;
    if (!video.empty()) {
        fail_configuration("QUILLET_VIDEO: \"" + video + "\" is not sdl, tty or headless");
    }
    if (!environment("QUILLET_SCRIPT").empty() || !environment("QUILLET_SCRIPT_FD").empty()) {
        return Video::headless;
    }
    // The calculator opens a window where there is a desktop; the text programs
    // always use the terminal.
    return program_name == "quillet" && on_a_desktop() ? Video::sdl : Video::tty;
}

// With neither a display nor a terminal a program has nothing to run on: the headless
// backend is for scripted runs (and for code that runs outside any program, as unit
// tests do).
std::unique_ptr<Backend> no_screen(const std::string& program_name) {
    if (program_name.empty()) return make_headless_backend(program_name);
    std::fprintf(stderr, "%s: no graphical display and no terminal to run in\n",
                 program_name.c_str());
    terminate(1);
}

}  // namespace

// A window that cannot open falls back to the terminal; a text program started with
// no terminal (from a desktop launcher) gets a window.
std::unique_ptr<Backend> make_backend(const std::string& program_name) {
    std::unique_ptr<Backend> backend;
    switch (chosen_video(program_name)) {
        case Video::sdl:
            if ((backend = make_sdl_backend(program_name))) return backend;
            if ((backend = make_tty_backend(program_name))) return backend;
            return no_screen(program_name);
        case Video::tty:
            if ((backend = make_tty_backend(program_name))) return backend;
            if (on_a_desktop() && (backend = make_sdl_backend(program_name))) return backend;
            return no_screen(program_name);
        case Video::headless:
            break;
    }
    return make_headless_backend(program_name);
}

}  // namespace pc
