#include "platform/backend/backend.h"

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

}  // namespace

// A window that cannot open falls back to the terminal; a text program started with
// no terminal (from a desktop launcher) gets a window; with neither there is no screen.
std::unique_ptr<Backend> make_backend(const std::string& program_name) {
    std::unique_ptr<Backend> backend;
    switch (chosen_video(program_name)) {
        case Video::sdl:
            if ((backend = make_sdl_backend(program_name))) return backend;
            if ((backend = make_tty_backend(program_name))) return backend;
            break;
        case Video::tty:
            if ((backend = make_tty_backend(program_name))) return backend;
            if (on_a_desktop() && (backend = make_sdl_backend(program_name))) return backend;
            break;
        case Video::headless:
            break;
    }
    return make_headless_backend(program_name);
}

}  // namespace pc
