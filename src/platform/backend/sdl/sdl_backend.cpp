#include "platform/backend/sdl/sdl_backend.h"

#include <SDL2/SDL.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <fstream>
#include <optional>

#include "platform/backend/sdl/audio.h"
#include "platform/backend/sdl/event_wait.h"
#include "platform/backend/sdl/keymap.h"
#include "platform/backend/sdl/scaling.h"
#include "platform/backend/sdl/window_settings.h"
#include "platform/backend/tty/text_renderer.h"
#include "platform/backend/tty/tty_backend.h"
#include "platform/machine/cp437.h"
#include "platform/machine/machine.h"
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

Size picture_size_of(const Display& display) {
    if (display.mode == VideoMode::text) return {640, 400};
    return {display.width, display.height};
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
        for (const auto& [name, value] : saved_) {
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

// A key pressed that types a character: it is posted when the layout's text for it
// arrives.
struct PendingKey {
    const KeyDef* key;
    uint8_t text_flags;  // the shift state the character was typed in (AltGr not as Alt)
    uint8_t flags;       // the whole shift state
    bool altgr;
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
        if (!window_ && !open_window(machine)) return;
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
        if (!window_) {
            SDL_Delay(Uint32(std::max(timeout_ms, 0)));
            return;
        }
        if (frame_due(machine)) {
            int until_frame = int(last_present_ + FRAME_MS - SDL_GetTicks64());
            timeout_ms = std::clamp(until_frame, 1, std::max(timeout_ms, 1));
        }
        if (events_.wait(timeout_ms)) {
            SDL_Event event;
            while (SDL_PollEvent(&event)) handle(machine, event);
        }
        settle_pending_key(machine);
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
        if (!window_) {
            if (terminal_) terminal_->suspend(machine);
            return;
        }
        // The child opens its own window where this one is.
        WindowPlace place;
        SDL_GetWindowPosition(window_, &place.x, &place.y);
        place.scale = std::clamp(current_scale_in_points(machine), 1, MAX_SCALE);
        place.full_screen = SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP;
        child_environment_.set("QUILLET_VIDEO", "sdl");
        child_environment_.set(WINDOW_POS_VARIABLE, format_window_place(place));
        SDL_HideWindow(window_);
        SDL_PumpEvents();
    }

    void resume(Machine& machine) override {
        machine_ = &machine;
        if (!window_) {
            if (terminal_) terminal_->resume(machine);
            return;
        }
        child_environment_.restore();
        SDL_ShowWindow(window_);
        SDL_RaiseWindow(window_);
        SDL_FlushEvents(SDL_KEYDOWN, SDL_MOUSEWHEEL);  // what was meant for the child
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

    void keep_text_on_exit(Machine& machine) override {
        machine_ = &machine;
        if (terminal_) {
            terminal_->keep_text_on_exit(machine);
        } else {
            keep_text_ = true;
        }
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
        SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "0");
        window_ =
            SDL_CreateWindow("Quillet", x, y, picture.width * scale, picture.height * scale, flags);
        if (window_) renderer_ = SDL_CreateRenderer(window_, -1, 0);
        if (!renderer_) {
            std::fprintf(stderr, "Cannot open the window: %s\n", SDL_GetError());
            window_failed_ = true;
            close_window();
            return false;
        }
        events_.attach(window_);
        SDL_ShowCursor(SDL_DISABLE);
        SDL_StartTextInput();
        redraw_ = true;
        return true;
    }

    int initial_scale(Size picture) const {
        if (requested_scale_) return *requested_scale_;
        if (place_) return place_->scale;
        SDL_Rect desktop;
        if (SDL_GetDisplayUsableBounds(0, &desktop) != 0) return 1;
        return fitting_scale(picture, {desktop.w, desktop.h - DECORATION_HEIGHT});
    }

    Size drawable_size() const {
        Size size;
        SDL_GetRendererOutputSize(renderer_, &size.width, &size.height);
        return size;
    }

    Size window_size() const {
        Size size;
        SDL_GetWindowSize(window_, &size.width, &size.height);
        return size;
    }

    // The scale of the picture in window coordinates (drawable pixels on HiDPI differ).
    int current_scale_in_points(const Machine& machine) const {
        Size picture = picture_size_of(machine.display);
        Size window = window_size();
        return std::max(1, std::min(window.width / picture.width, window.height / picture.height));
    }

    // A new picture size (text and graphics differ) keeps the scale: the window follows.
    void follow_picture_size(Size picture) {
        if (picture == texture_size_ || texture_size_.width == 0) return;
        if (SDL_GetWindowFlags(window_) & (SDL_WINDOW_FULLSCREEN_DESKTOP | SDL_WINDOW_MAXIMIZED)) {
            return;
        }
        Size window = window_size();
        int scale = std::max(
            1, std::min(window.width / texture_size_.width, window.height / texture_size_.height));
        SDL_SetWindowSize(window_, picture.width * scale, picture.height * scale);
    }

    void draw(Machine& machine) {
        RgbImage image = render_screen(machine.display, machine.mouse);
        Size picture{image.width, image.height};
        if (picture != texture_size_) {
            follow_picture_size(picture);
            if (texture_) SDL_DestroyTexture(texture_);
            texture_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGB24,
                                         SDL_TEXTUREACCESS_STREAMING, image.width, image.height);
            texture_size_ = picture;
        }
        SDL_UpdateTexture(texture_, nullptr, image.rgb.data(), image.width * 3);
        Placement placement = place_picture(picture, drawable_size());
        SDL_Rect target{placement.x, placement.y, picture.width * placement.scale,
                        picture.height * placement.scale};
        SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
        SDL_RenderClear(renderer_);
        SDL_RenderCopy(renderer_, texture_, nullptr, &target);
        SDL_RenderPresent(renderer_);
        shown_generation_ = machine.display.generation;
        shown_pointer_ = PointerSeen::of(machine.mouse);
        last_image_ = std::move(image);
        last_present_ = SDL_GetTicks64();
        redraw_ = false;
    }

    void handle(Machine& machine, const SDL_Event& event) {
        switch (event.type) {
            case SDL_QUIT:
                terminate(0);
            case SDL_WINDOWEVENT:
                handle_window_event(machine, event.window);
                break;
            case SDL_KEYDOWN:
                handle_key_down(machine, event.key);
                break;
            case SDL_KEYUP:
                update_shift_flags(machine, event.key.keysym.mod);
                break;
            case SDL_TEXTINPUT:
                handle_text(machine, event.text.text);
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

    // From the event's own modifiers: SDL's current state is already past the events
    // still queued.
    void update_shift_flags(Machine& machine, uint16_t modifiers) {
        machine.keyboard.shift_flags = shift_flags_of(modifiers, insert_on_);
    }

    void handle_key_down(Machine& machine, const SDL_KeyboardEvent& event) {
        settle_pending_key(machine);  // a key that gave no text before this one: a dead key
        SDL_Scancode scancode = event.keysym.scancode;
        if (scancode == SDL_SCANCODE_INSERT && !event.repeat) insert_on_ = !insert_on_;
        uint16_t modifiers = event.keysym.mod;
        update_shift_flags(machine, modifiers);
        uint8_t flags = machine.keyboard.shift_flags;
        // A key handled here has its text, if any, already: what follows is dropped.
        swallow_text_ = true;
        bool enter = scancode == SDL_SCANCODE_RETURN || scancode == SDL_SCANCODE_KP_ENTER;
        if (enter && (modifiers & KMOD_ALT)) {
            if (!event.repeat) toggle_full_screen();
            return;
        }
        if (scancode == SDL_SCANCODE_F12) {
            if (!event.repeat) save_screenshot();
            return;
        }
        bool break_key = scancode == SDL_SCANCODE_PAUSE || scancode == SDL_SCANCODE_SCROLLLOCK;
        if (break_key && (flags & SHIFT_CTRL)) {
            post_key(ctrl_break(flags));
            return;
        }
        std::optional<Set1Key> set1 = set1_of_sdl(scancode);
        const KeyDef* key = set1 ? key_by_scan(set1->scan, set1->e0) : nullptr;
        if (is_modifier(scancode)) return;
        if (!key) {
            swallow_text_ = false;  // a key the PC lacks types its text alone
            return;
        }
        bool altgr = (modifiers & KMOD_RALT) && !(modifiers & (KMOD_LALT | KMOD_CTRL));
        uint8_t text_flags = altgr ? uint8_t(flags & ~SHIFT_ALT) : flags;
        if (types_character(*key, text_flags)) {
            pending_ = PendingKey{key, text_flags, flags, altgr};
            swallow_text_ = false;
            return;
        }
        post_key(stroke_for(*key, flags));
    }

    static bool is_modifier(SDL_Scancode scancode) {
        return scancode >= SDL_SCANCODE_LCTRL && scancode <= SDL_SCANCODE_RGUI;
    }

    void handle_text(Machine&, const char* text) {
        std::u32string characters = decode_utf8(text);
        for (char32_t character : characters) {
            std::optional<uint8_t> code = unicode_to_cp437(character);
            if (!code) continue;
            if (pending_) {
                post_key(window_stroke(*pending_->key, pending_->text_flags, *code));
                pending_.reset();
            } else if (!swallow_text_) {
                post_key(stroke_for_char(*code));  // text without a key of its own
            }
        }
        swallow_text_ = false;
    }

    // A key that was waiting for its text and got none: Alt with right Alt on a layout
    // without AltGr, else a dead key that only starts the next character.
    void settle_pending_key(Machine&) {
        if (pending_ && pending_->altgr) post_key(stroke_for(*pending_->key, pending_->flags));
        pending_.reset();
        swallow_text_ = false;
    }

    static std::u32string decode_utf8(const char* text) {
        std::u32string out;
        for (const unsigned char* p = reinterpret_cast<const unsigned char*>(text); *p;) {
            int length = *p < 0x80 ? 1 : *p < 0xE0 ? 2 : *p < 0xF0 ? 3 : 4;
            char32_t code = length == 1 ? *p : *p & (0x7F >> length);
            int i = 1;
            for (; i < length && (p[i] & 0xC0) == 0x80; ++i) code = (code << 6) | (p[i] & 0x3F);
            if (i == length) out += code;
            p += i;
        }
        return out;
    }

    void move_pointer(Machine& machine, int x, int y) {
        Size picture = picture_size_of(machine.display);
        Point pixel = picture_pixel({x, y}, window_size(), drawable_size(), picture);
        // In text mode the driver counts in a 640 x 200 virtual screen.
        if (machine.display.mode == VideoMode::text) pixel.y = pixel.y * 200 / picture.height;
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

    void toggle_full_screen() {
        bool full = SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP;
        SDL_SetWindowFullscreen(window_, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
        redraw_ = true;
    }

    // The picture as shown, to quillet-YYYYMMDD-HHMMSS.png in the current folder.
    void save_screenshot() {
        if (last_image_.width == 0) return;
        std::time_t now = std::time(nullptr);
        char name[64];
        std::strftime(name, sizeof name, "quillet-%Y%m%d-%H%M%S.png", std::localtime(&now));
        std::ofstream file(name, std::ios::binary);
        file << encode_png(last_image_);
        if (!file) std::fprintf(stderr, "Cannot write the screenshot %s\n", name);
    }

    void close_window() {
        if (texture_) SDL_DestroyTexture(texture_);
        if (renderer_) SDL_DestroyRenderer(renderer_);
        if (window_) SDL_DestroyWindow(window_);
        texture_ = nullptr;
        renderer_ = nullptr;
        window_ = nullptr;
        texture_size_ = {};
    }

    void finish() {
        if (finished_) return;
        finished_ = true;
        sound_.stop();
        close_window();
        SDL_Quit();
        if (terminal_ && machine_) terminal_->shutdown(*machine_);
        terminal_.reset();
        if (keep_text_ && machine_) {
            std::fputs(tty::plain_lines_to_cursor(machine_->display).c_str(), stdout);
            std::fflush(stdout);
        }
    }

    std::unique_ptr<Backend> terminal_;  // shows text mode until the window opens
    std::optional<WindowPlace> place_;
    std::optional<int> requested_scale_;
    Machine* machine_ = nullptr;

    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    SDL_Texture* texture_ = nullptr;
    Size texture_size_;
    bool window_failed_ = false;

    uint64_t shown_generation_ = 0;
    PointerSeen shown_pointer_;
    RgbImage last_image_;
    uint64_t last_present_ = 0;
    bool redraw_ = true;

    std::optional<PendingKey> pending_;
    bool swallow_text_ = false;  // text that belongs to a key already posted
    bool insert_on_ = false;

    EventWait events_;
    SquareWave sound_;
    EnvironmentOverride child_environment_;
    bool keep_text_ = false;
    bool finished_ = false;
};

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
    // Started from a terminal, the text screen is the terminal until graphics begin;
    // a child taking over its parent's window opens it at once.
    std::unique_ptr<Backend> terminal;
    if (!place && isatty(STDIN_FILENO) && isatty(STDOUT_FILENO)) {
        terminal = make_tty_backend(program_name);
    }
    return std::make_unique<SdlBackend>(std::move(terminal), place, scale);
}

}  // namespace pc
