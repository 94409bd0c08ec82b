#include "platform/backend/sdl/sdl_backend.h"

#include <SDL2/SDL.h>
#include <poll.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <optional>
#include <string_view>

#include "platform/backend/sdl/audio.h"
#include "platform/backend/sdl/event_wait.h"
#include "platform/backend/sdl/key_input.h"
#include "platform/backend/sdl/lost_display.h"
#include "platform/backend/sdl/scaling.h"
#include "platform/backend/sdl/window_picture.h"
#include "platform/backend/sdl/window_settings.h"
#include "platform/backend/tty/tty_backend.h"
#include "platform/machine/machine.h"
#include "platform/machine/pictures_folder.h"
#include "platform/machine/png.h"
#include "platform/machine/screen_image.h"

namespace pc {

using namespace pc::sdl;

namespace {

constexpr int FRAME_MS = 16;
// Room for the window's title bar when the scale is chosen from the desktop.
constexpr int DECORATION_HEIGHT = 32;
// How long a tone may take to leave the device after its time is up.
constexpr int TONE_DRAIN_MS = 200;
constexpr const char* TITLE = "Quillet";
// How long the title tells what F12 did.
constexpr uint64_t NOTICE_MS = 4000;
// The tallest picture the window shows (graphics); the text screen is lower.
constexpr int TALLEST_PICTURE = 480;

// A wait of timeout_ms (no limit when negative) that ends in time for something due
// in due_ms, and waits at least a millisecond.
int ending_by(int timeout_ms, int due_ms) {
    due_ms = std::max(due_ms, 1);
    return timeout_ms < 0 ? due_ms : std::clamp(due_ms, 1, std::max(timeout_ms, 1));
}

Size picture_size_of(const Display& display) {
    if (display.mode == VideoMode::text) return {640, 400};
    return {display.shown_width > 0 ? display.shown_width : display.width, display.height};
}

// What the pointer looked like when the picture was last shown.
struct PointerSeen {
    bool shown = false;
    int x = 0, y = 0;
    int hot_x = 0, hot_y = 0;
    std::array<uint16_t, 32> masks{};
    friend bool operator==(const PointerSeen&, const PointerSeen&) = default;

    static PointerSeen of(const MouseDriver& mouse) {
        if (!mouse.pointer_shown()) return {};
        return {true, mouse.x, mouse.y, mouse.shape.hot_x, mouse.shape.hot_y, mouse.shape.masks};
    }
};

// An environment variable set for a child program and put back afterwards.
class EnvironmentOverride {
  public:
    void set(const char* name, const std::string& value) {
        const char* old = std::getenv(name);
        saved_.push_back({name, old ? std::optional<std::string>(old) : std::nullopt});
        setenv(name, value.c_str(), 1);
    }
    void restore() {
        for (auto entry = saved_.rbegin(); entry != saved_.rend(); ++entry) {
            const auto& [name, value] = *entry;
            if (value) {
                setenv(name, value->c_str(), 1);
            } else {
                unsetenv(name);
            }
        }
        saved_.clear();
    }

  private:
    std::vector<std::pair<const char*, std::optional<std::string>>> saved_;
};

class SdlBackend final : public Backend {
  public:
    SdlBackend(std::unique_ptr<Backend> terminal, std::optional<WindowPlace> place,
               std::optional<int> scale)
        : terminal_(std::move(terminal)), place_(place), requested_scale_(scale) {}
    ~SdlBackend() override { finish(); }

    void present(Machine& machine) override {
        machine_ = &machine;
        if (showing_terminal(machine)) {
            terminal_->present(machine);
            return;
        }
        if (!window_) {
            if (terminal_) terminal_->present(machine);  // the last text stays in the terminal
            if (!open_window(machine)) return;
        }
        if (pointer_stale_ && machine.display.mode != VideoMode::text) take_real_pointer(machine);
        end_notice_when_due();
        if (!frame_due(machine)) return;
        if (SDL_GetTicks64() < last_present_ + FRAME_MS) return;  // the next wait wakes for it
        draw(machine);
    }

    void wait_events(Machine& machine, int timeout_ms) override {
        machine_ = &machine;
        if (showing_terminal(machine)) {
            terminal_->wait_events(machine, timeout_ms);
            return;
        }
        present(machine);
        if (!window_) {  // no screen at all: only the clock goes on
            poll(nullptr, 0, timeout_ms);
            return;
        }
        if (frame_due(machine)) {
            timeout_ms = ending_by(timeout_ms, int(last_present_ + FRAME_MS - SDL_GetTicks64()));
        }
        if (notice_ends_) {
            int until_notice_ends = int(notice_ends_ - std::min(notice_ends_, SDL_GetTicks64()));
            timeout_ms = ending_by(timeout_ms, until_notice_ends + 1);
        }
        if (events_.wait(timeout_ms)) {
            SDL_Event event;
            while (SDL_PollEvent(&event)) handle(machine, event);
        }
        keys_.settle();
    }

    void sleep(Machine& machine, int ms) override {
        uint64_t deadline = SDL_GetTicks64() + uint64_t(std::max(ms, 0));
        for (uint64_t now = SDL_GetTicks64(); now < deadline; now = SDL_GetTicks64()) {
            wait_events(machine, int(deadline - now));
        }
    }

    void tone(Machine& machine, int hz, int ms) override {
        bool sounding = sound_.start(hz, ms);
        sleep(machine, ms);
        uint64_t drained = SDL_GetTicks64() + TONE_DRAIN_MS;
        while (sounding && sound_.playing() && SDL_GetTicks64() < drained) {
            wait_events(machine, 5);
        }
        sound_.stop();
    }

    uint64_t now_ms() override { return SDL_GetTicks64(); }

    void suspend(Machine& machine) override {
        machine_ = &machine;
        if (!window_ && terminal_) {
            terminal_->suspend(machine);
            return;
        }
        // The child gets a window too: where this one is, or its own when none is open yet.
        child_environment_.set("QUILLET_VIDEO", "sdl");
        if (!window_) return;
        WindowPlace place;
        SDL_GetWindowPosition(window_, &place.x, &place.y);
        place.scale = std::min(scale_in_window(picture_size_of(machine.display)), MAX_SCALE);
        place.full_screen = SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP;
        child_environment_.set(WINDOW_POS_VARIABLE, format_window_place(place));
        SDL_HideWindow(window_);
        SDL_PumpEvents();
    }

    void resume(Machine& machine) override {
        machine_ = &machine;
        child_environment_.restore();
        if (!window_) {
            if (terminal_) terminal_->resume(machine);
            return;
        }
        SDL_ShowWindow(window_);
        SDL_RaiseWindow(window_);
        SDL_FlushEvents(SDL_KEYDOWN, SDL_MOUSEWHEEL);  // what was meant for the child
        // The pointer moved while the child had the screen; graphics take it up again.
        pointer_stale_ = true;
        redraw_ = true;
        last_present_ = 0;
        present(machine);
    }

    void set_clipboard(const std::string& text) override { SDL_SetClipboardText(text.c_str()); }

    std::string clipboard() override {
        if (!SDL_HasClipboardText()) return {};
        char* text = SDL_GetClipboardText();
        std::string copy = text ? text : "";
        SDL_free(text);
        return copy;
    }

    // Without a terminal, standard output already holds the text (the console copies
    // it there), so only the terminal has something to do.
    void keep_text_on_exit(Machine& machine) override {
        machine_ = &machine;
        if (terminal_) terminal_->keep_text_on_exit(machine);
    }

    void shutdown(Machine& machine) override {
        machine_ = &machine;
        finish();
    }

  private:
    // Text mode stays in the terminal until a graphics mode opens the window (and for
    // good when the window cannot be opened).
    bool showing_terminal(const Machine& machine) const {
        return !window_ && terminal_ && (machine.display.mode == VideoMode::text || window_failed_);
    }

    bool frame_due(const Machine& machine) const {
        return redraw_ || machine.display.generation != shown_generation_ ||
               PointerSeen::of(machine.mouse) != shown_pointer_;
    }

    bool open_window(Machine& machine) {
        if (window_failed_) return false;
        Size picture = picture_size_of(machine.display);
        int scale = initial_scale(picture);
        int x = place_ ? place_->x : int(SDL_WINDOWPOS_CENTERED);
        int y = place_ ? place_->y : int(SDL_WINDOWPOS_CENTERED);
        Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
        if (place_ && place_->full_screen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
        window_ =
            SDL_CreateWindow(TITLE, x, y, picture.width * scale, picture.height * scale, flags);
        if (!window_ || !SDL_GetWindowSurface(window_)) {
            std::fprintf(stderr, "Cannot open the window: %s\n", SDL_GetError());
            window_failed_ = true;
            close_window();
            return false;
        }
        events_.attach(window_);
        own_scale_ = scale;
        set_size_ = window_size();
        SDL_ShowCursor(SDL_DISABLE);
        SDL_StartTextInput();
        redraw_ = true;
        return true;
    }

    // A scale asked for is kept within the desktop: larger, the window would open
    // partly off screen.
    int initial_scale(Size picture) const {
        if (!requested_scale_ && place_) return place_->scale;
        SDL_Rect desktop;
        if (SDL_GetDisplayUsableBounds(0, &desktop) != 0) return requested_scale_.value_or(1);
        Size tallest{picture.width, std::max(picture.height, TALLEST_PICTURE)};
        int fitting = fitting_scale(tallest, {desktop.w, desktop.h - DECORATION_HEIGHT});
        return std::min(requested_scale_.value_or(fitting), fitting);
    }

    Size drawable_size() const {
        Size size;
        SDL_GetWindowSizeInPixels(window_, &size.width, &size.height);
        return size;
    }

    Size window_size() const {
        Size size;
        SDL_GetWindowSize(window_, &size.width, &size.height);
        return size;
    }

    // The scale of a picture in window coordinates (drawable pixels on HiDPI differ).
    int scale_in_window(Size picture) const {
        return std::max(place_picture(picture, window_size()).scale, 1);
    }

    // A new picture size (text and graphics differ) keeps the window's own scale as far
    // as the screen holds the picture (the extended graph screens go up to 1280 x 1024,
    // below scale 1 where they must), and the window stays on the screen. A window the
    // user has resized since gives its scale as the own one.
    void follow_picture_size(Size picture) {
        if (shown_size_.width == 0) return;
        if (SDL_GetWindowFlags(window_) & (SDL_WINDOW_FULLSCREEN_DESKTOP | SDL_WINDOW_MAXIMIZED)) {
            return;
        }
        if (window_size() != set_size_) own_scale_ = scale_in_window(shown_size_);
        WindowFrame frame = window_frame();
        Size size = window_size_for(picture, own_scale_, frame.room);
        SDL_SetWindowSize(window_, size.width, size.height);
        set_size_ = size;
        keep_on_screen(frame, size);
    }

    // The usable desktop of the window's screen and the window's borders on it.
    struct WindowFrame {
        SDL_Rect desktop{};
        int top = 0, left = 0, bottom = 0, right = 0;
        Size room;  // the largest window the desktop holds with its borders
    };

    WindowFrame window_frame() const {
        WindowFrame frame;
        int display = std::max(SDL_GetWindowDisplayIndex(window_), 0);
        if (SDL_GetDisplayUsableBounds(display, &frame.desktop) != 0) {
            frame.desktop = {0, 0, 1 << 16, 1 << 16};
        }
        SDL_GetWindowBordersSize(window_, &frame.top, &frame.left, &frame.bottom, &frame.right);
        frame.room = {frame.desktop.w - frame.left - frame.right,
                      frame.desktop.h - frame.top - frame.bottom};
        return frame;
    }

    void keep_on_screen(const WindowFrame& frame, Size size) {
        int x, y;
        SDL_GetWindowPosition(window_, &x, &y);
        const SDL_Rect& desktop = frame.desktop;
        int new_x = std::clamp(
            x, desktop.x + frame.left,
            std::max(desktop.x + desktop.w - frame.right - size.width, desktop.x + frame.left));
        int new_y = std::clamp(
            y, desktop.y + frame.top,
            std::max(desktop.y + desktop.h - frame.bottom - size.height, desktop.y + frame.top));
        if (new_x != x || new_y != y) SDL_SetWindowPosition(window_, new_x, new_y);
    }

    // Only what changed since the last frame is scaled into the window and sent; a new
    // picture size, a new window size or an exposure sends the whole window.
    void draw(Machine& machine) {
        render_screen(machine.display, machine.mouse, frame_);
        Size picture{frame_.width, frame_.height};
        bool whole = redraw_ || picture != shown_size_;
        if (picture != shown_size_) follow_picture_size(picture);
        SDL_Surface* surface = SDL_GetWindowSurface(window_);
        if (!surface) return;
        Placement placement = place_picture(picture, {surface->w, surface->h});
        whole = whole || surface != surface_ || placement != placement_;
        std::vector<SDL_Rect> sent = paint(*surface, placement, whole);
        bool updated = sent.empty() ||
                       SDL_UpdateWindowSurfaceRects(window_, sent.data(), int(sent.size())) == 0;
        std::swap(last_image_, frame_);
        shown_size_ = picture;
        surface_ = surface;
        placement_ = placement;
        shown_generation_ = machine.display.generation;
        shown_pointer_ = PointerSeen::of(machine.mouse);
        last_present_ = SDL_GetTicks64();
        redraw_ = !updated;  // a surface gone meanwhile: the whole window next time
    }

    // The new frame into the surface: the whole of it on black, or only the parts that
    // differ from the last one. The surface's rectangles to send.
    std::vector<SDL_Rect> paint(SDL_Surface& surface, const Placement& placement, bool whole) {
        std::vector<Rect> parts = whole ? std::vector<Rect>{{0, 0, frame_.width, frame_.height}}
                                        : changed_parts(last_image_, frame_);
        if (SDL_MUSTLOCK(&surface)) SDL_LockSurface(&surface);
        if (whole) SDL_FillRect(&surface, nullptr, SDL_MapRGB(surface.format, 0, 0, 0));
        std::vector<SDL_Rect> sent;
        for (const Rect& part : parts) {
            Rect shown = scale_into(surface, frame_, part, placement);
            if (shown.width > 0) sent.push_back({shown.x, shown.y, shown.width, shown.height});
        }
        if (SDL_MUSTLOCK(&surface)) SDL_UnlockSurface(&surface);
        if (whole) return {SDL_Rect{0, 0, surface.w, surface.h}};
        return sent;
    }

    void handle(Machine& machine, const SDL_Event& event) {
        switch (event.type) {
            case SDL_QUIT:
                terminate(0);
            case SDL_WINDOWEVENT:
                handle_window_event(machine, event.window);
                break;
            case SDL_KEYDOWN:
                run(keys_.key_down(event.key, machine.keyboard.shift_flags));
                break;
            case SDL_KEYUP:
                keys_.key_up(event.key, machine.keyboard.shift_flags);
                break;
            case SDL_TEXTINPUT:
                keys_.text(event.text.text);
                break;
            case SDL_MOUSEMOTION:
                move_pointer(machine, event.motion.x, event.motion.y);
                break;
            case SDL_MOUSEBUTTONDOWN:
            case SDL_MOUSEBUTTONUP:
                handle_button(machine, event.button);
                break;
            default:
                break;
        }
    }

    void handle_window_event(Machine& machine, const SDL_WindowEvent& event) {
        switch (event.event) {
            case SDL_WINDOWEVENT_CLOSE:
                terminate(0);
            case SDL_WINDOWEVENT_FOCUS_LOST:
                machine.keyboard.shift_flags &=
                    uint8_t(~(SHIFT_LEFT | SHIFT_RIGHT | SHIFT_CTRL | SHIFT_ALT));
                break;
            case SDL_WINDOWEVENT_EXPOSED:
            case SDL_WINDOWEVENT_SIZE_CHANGED:
            case SDL_WINDOWEVENT_RESTORED:
            case SDL_WINDOWEVENT_SHOWN:
                redraw_ = true;
                break;
            default:
                break;
        }
    }

    // The desktop pointer's place, when it is over the window, once the window has
    // grown to the picture's size.
    void take_real_pointer(Machine& machine) {
        Size picture = picture_size_of(machine.display);
        if (picture != shown_size_) return;  // the window has not followed the picture yet
        bool shrunk = place_picture(picture, drawable_size()).scale == 0;
        if (shrunk && window_size() != set_size_) return;  // nor grown to it
        pointer_stale_ = false;
        int x, y, left, top;
        SDL_GetGlobalMouseState(&x, &y);
        SDL_GetWindowPosition(window_, &left, &top);
        Size size = window_size();
        x -= left;
        y -= top;
        if (x >= 0 && y >= 0 && x < size.width && y < size.height) move_pointer(machine, x, y);
    }

    void move_pointer(Machine& machine, int x, int y) {
        Size picture = picture_size_of(machine.display);
        Point pixel = picture_pixel({x, y}, window_size(), drawable_size(), picture);
        // In text mode the driver counts in a 640 x 200 virtual screen.
        if (machine.display.mode == VideoMode::text) pixel.y = pixel.y * 200 / picture.height;
        // A stretched picture: the driver counts the mode's own pixels.
        if (machine.display.mode == VideoMode::graphics) {
            pixel.x = pixel.x * machine.display.width / picture.width;
        }
        post_mouse_move(pixel.x, pixel.y);
    }

    void handle_button(Machine& machine, const SDL_MouseButtonEvent& event) {
        int button = event.button == SDL_BUTTON_LEFT    ? 0
                     : event.button == SDL_BUTTON_RIGHT ? 1
                                                        : -1;
        if (button < 0) return;
        move_pointer(machine, event.x, event.y);
        post_mouse_button(button, event.type == SDL_MOUSEBUTTONDOWN);
    }

    void run(WindowCommand command) {
        if (command == WindowCommand::toggle_full_screen) toggle_full_screen();
        if (command == WindowCommand::screenshot) save_screenshot();
    }

    // Without a window manager SDL keeps the screen's size as the window's after full
    // screen, so the window's own size is given back explicitly.
    void toggle_full_screen() {
        bool full = SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP;
        if (!full) windowed_size_ = window_size();
        SDL_SetWindowFullscreen(window_, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
        if (full && windowed_size_.width > 0) {
            SDL_SetWindowSize(window_, windowed_size_.width, windowed_size_.height);
        }
        redraw_ = true;
    }

    // The picture as shown, to quillet-YYYYMMDD-HHMMSS.png in the user's pictures
    // folder (with -2, -3 ... after it when that second has one already); the title
    // says where it went, or why it could not be written.
    void save_screenshot() {
        if (last_image_.width == 0) return;
        std::filesystem::path name = screenshot_name();
        const int error = write_new_file(name, encode_png(last_image_));
        if (error == 0) return show_notice("saved " + name.string());
        const char* failure = std::strerror(error);
        std::fprintf(stderr, "Cannot write the screenshot %s: %s\n", name.c_str(), failure);
        show_notice("cannot save " + name.string() + ": " + failure);
    }

    static std::filesystem::path screenshot_name() {
        std::time_t now = std::time(nullptr);
        char stamp[32];
        std::strftime(stamp, sizeof stamp, "quillet-%Y%m%d-%H%M%S", std::localtime(&now));
        std::filesystem::path folder = pictures_folder();
        std::filesystem::path name = folder / (std::string(stamp) + ".png");
        std::error_code error;
        for (int n = 2; std::filesystem::exists(name, error); ++n) {
            name = folder / (std::string(stamp) + "-" + std::to_string(n) + ".png");
        }
        return name;
    }

    void show_notice(const std::string& text) override {
        SDL_SetWindowTitle(window_, (std::string(TITLE) + " - " + text).c_str());
        notice_ends_ = SDL_GetTicks64() + NOTICE_MS;
    }

    void end_notice_when_due() {
        if (!notice_ends_ || SDL_GetTicks64() < notice_ends_) return;
        notice_ends_ = 0;
        SDL_SetWindowTitle(window_, TITLE);
    }

    void close_window() {
        if (window_) SDL_DestroyWindow(window_);
        window_ = nullptr;
        surface_ = nullptr;
        shown_size_ = {};
    }

    void finish() {
        if (finished_) return;
        finished_ = true;
        sound_.stop();
        if (!display_lost()) {
            close_window();
            SDL_Quit();
        }
        if (terminal_ && machine_) terminal_->shutdown(*machine_);
        terminal_.reset();
    }

    std::unique_ptr<Backend> terminal_;  // shows text mode until the window opens
    std::optional<WindowPlace> place_;
    std::optional<int> requested_scale_;
    Machine* machine_ = nullptr;

    SDL_Window* window_ = nullptr;
    bool window_failed_ = false;
    int own_scale_ = 1;   // the window's scale wherever the screen holds the picture at it
    Size set_size_;       // the size the window was last given
    Size windowed_size_;  // the size before full screen

    uint64_t shown_generation_ = 0;
    PointerSeen shown_pointer_;
    RgbImage last_image_;  // the picture as shown
    RgbImage frame_;       // the next one, drawn into the same buffer each time
    Size shown_size_;
    const SDL_Surface* surface_ = nullptr;
    Placement placement_;
    uint64_t last_present_ = 0;
    bool redraw_ = true;
    bool pointer_stale_ = false;
    uint64_t notice_ends_ = 0;  // when the title goes back to the program's name

    KeyInput keys_{post_key};

    EventWait events_;
    SquareWave sound_;
    EnvironmentOverride child_environment_;
    bool finished_ = false;
};

// Where no display opens, SDL falls back to drivers that draw into memory: a window
// nobody sees is no screen at all.
bool shows_a_window(const char* driver) {
    constexpr std::array<std::string_view, 3> UNSEEN = {"offscreen", "dummy", "evdev"};
    return driver && std::find(UNSEEN.begin(), UNSEEN.end(), driver) == UNSEEN.end();
}

std::optional<WindowPlace> window_place_from_environment() {
    const char* text = std::getenv(WINDOW_POS_VARIABLE);
    if (!text || !*text) return std::nullopt;
    std::optional<WindowPlace> place = parse_window_place(text);
    if (!place) {
        fail_configuration(std::string(WINDOW_POS_VARIABLE) + ": \"" + text +
                           "\" is not X,Y,SCALE[,full]");
    }
    return place;
}

}  // namespace

std::unique_ptr<Backend> make_sdl_backend(const std::string& program_name) {
    std::optional<WindowPlace> place = window_place_from_environment();
    const char* scale_text = std::getenv(SCALE_VARIABLE);
    std::optional<int> scale = scale_text ? parse_scale(scale_text) : std::nullopt;
    // The process's own signal handling (the terminal's restore) stays in charge.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    // A calculator left alone may let the screen saver start.
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    if (SDL_Init(SDL_INIT_VIDEO) != 0) return nullptr;
    if (!shows_a_window(SDL_GetCurrentVideoDriver())) {
        SDL_Quit();
        return nullptr;
    }
    if (std::string_view(SDL_GetCurrentVideoDriver()) == "x11") {
        end_on_lost_display();
        // The X server's own shared-memory picture: a GL texture would send the whole
        // window every frame.
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    }
    // Started from a terminal, the text screen is the terminal until graphics begin;
    // a child taking over its parent's window opens it at once.
    std::unique_ptr<Backend> terminal;
    if (!place && isatty(STDIN_FILENO) && isatty(STDOUT_FILENO)) {
        terminal = make_tty_backend(program_name);
    }
    return std::make_unique<SdlBackend>(std::move(terminal), place, scale);
}

}  // namespace pc
