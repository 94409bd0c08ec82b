#include "platform/backend/backend.h"

#include <chrono>
#include <cstdio>
#include <string>
#include <utility>

#include "platform/backend/headless/headless_backend.h"
#include "platform/backend/sdl/sdl_backend.h"
#include "platform/backend/tty/tty_backend.h"
#include "platform/machine/machine.h"
#include "platform/machine/machine_private.h"

namespace pc {

namespace {

bool on_a_desktop() {
    return !environment("DISPLAY").empty() || !environment("WAYLAND_DISPLAY").empty();
}

Video chosen_video(const std::string& program_name) {
    std::optional<Video> video;
    std::string error;
    if (!parse_video_setting(environment("QUILLET_VIDEO"), video, error)) fail_configuration(error);
    if (video) return *video;
    if (!environment("QUILLET_SCRIPT").empty() || !environment("QUILLET_SCRIPT_FD").empty()) {
        return Video::headless;
    }
    // The calculator opens a window where there is a desktop; the text programs
    // always use the terminal.
    return program_name == "quillet" && on_a_desktop() ? Video::sdl : Video::tty;
}

[[noreturn]] void no_screen_to_run_in(const std::string& program_name) {
    std::fprintf(stderr, "%s: no graphical display and no terminal to run in\n",
                 program_name.c_str());
    terminate(1);
}

// A run that only prints needs no screen: the console mirrors what it writes to
// standard output. Should it need a screen or input after all, it ends as any run
// without one does.
class NoScreenBackend final : public Backend {
  public:
    explicit NoScreenBackend(std::string program_name) : program_name_(std::move(program_name)) {}

    void present(Machine&) override {}
    void wait_events(Machine&, int) override { no_screen(); }
    void poll_input(Machine&) override { no_screen(); }
    void sleep(Machine&, int) override { no_screen(); }
    void tone(Machine&, int, int) override {}
    uint64_t now_ms() override {
        using namespace std::chrono;
        return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
    }
    void suspend(Machine&) override { no_screen(); }
    void resume(Machine&) override {}
    bool shows_graphics() const override { no_screen(); }
    bool shows_whole_text_screen() const override { no_screen(); }
    void shutdown(Machine&) override {}

  private:
    [[noreturn]] void no_screen() const { no_screen_to_run_in(program_name_); }

    std::string program_name_;
};

// The headless backend is for scripted runs, and for code outside a named program
// (the unit tests).
std::unique_ptr<Backend> no_screen(const std::string& program_name, bool prints_only) {
    if (program_name.empty()) return make_headless_backend(program_name);
    if (!prints_only) no_screen_to_run_in(program_name);
    return std::make_unique<NoScreenBackend>(program_name);
}

}  // namespace

bool parse_video_setting(std::string_view text, std::optional<Video>& video, std::string& error) {
    video.reset();
    if (text == "sdl") video = Video::sdl;
    if (text == "tty") video = Video::tty;
    if (text == "headless") video = Video::headless;
    if (video || text.empty()) return true;
    error = "QUILLET_VIDEO: \"" + std::string(text) + "\" is not sdl, tty or headless";
    return false;
}

// A window that cannot open falls back to the terminal; a text program started with
// no terminal (from a desktop launcher) gets a window.
std::unique_ptr<Backend> make_backend(const std::string& program_name, bool prints_only) {
    std::unique_ptr<Backend> backend;
    switch (chosen_video(program_name)) {
        case Video::sdl:
            if ((backend = make_sdl_backend(program_name))) return backend;
            if ((backend = make_tty_backend(program_name))) return backend;
            return no_screen(program_name, prints_only);
        case Video::tty:
            if ((backend = make_tty_backend(program_name))) return backend;
            if (on_a_desktop() && (backend = make_sdl_backend(program_name))) return backend;
            return no_screen(program_name, prints_only);
        case Video::headless:
            break;
    }
    return make_headless_backend(program_name);
}

}  // namespace pc
