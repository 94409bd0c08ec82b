// The window benchmark's probe: types keys into an X window through XTest and times,
// for each, how long until the window's first drawing after it reaches the X server
// (a Damage report). The clock starts just before the key is sent; after each key
// the probe waits until the window has been quiet for a while, so that every key
// starts from a settled window.
// Usage: key_latency WINDOW_ID COUNT KEYSYM...   (the keys are typed in turn)
// Prints one line per key: the latency in microseconds, or "lost" when no drawing
// came within a second.
#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>
#include <X11/extensions/Xdamage.h>
#include <poll.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

constexpr auto QUIET = std::chrono::milliseconds(150);
constexpr auto PATIENCE = std::chrono::seconds(1);

struct Probe {
    Display* display;
    int damage_event;

    // Waits until a Damage report arrives or the deadline passes; the report's arrival.
    std::optional<Clock::time_point> next_damage(Clock::time_point deadline) {
        while (true) {
            while (XPending(display) > 0) {
                XEvent event;
                XNextEvent(display, &event);
                if (event.type == damage_event + XDamageNotify) return Clock::now();
            }
            auto left =
                std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
            if (left.count() <= 0) return std::nullopt;
            pollfd connection{ConnectionNumber(display), POLLIN, 0};
            poll(&connection, 1, int(left.count()) + 1);
        }
    }

    void settle() {
        while (next_damage(Clock::now() + QUIET)) {
        }
    }

    void type(KeyCode key) {
        XTestFakeKeyEvent(display, key, True, CurrentTime);
        XTestFakeKeyEvent(display, key, False, CurrentTime);
        XFlush(display);
    }
};

}  // namespace

int main(int argc, char** argv) {
    if (argc < 4) {
        std::fprintf(stderr, "usage: key_latency WINDOW_ID COUNT KEYSYM...\n");
        return 2;
    }
    Window window = std::strtoul(argv[1], nullptr, 0);
    int count = std::atoi(argv[2]);
    Display* display = XOpenDisplay(nullptr);
    int damage_event = 0, damage_error = 0, xtest = 0;
    if (!display || !XDamageQueryExtension(display, &damage_event, &damage_error) ||
        !XTestQueryExtension(display, &xtest, &xtest, &xtest, &xtest)) {
        std::fprintf(stderr, "key_latency: no X display with the Damage and XTest extensions\n");
        return 1;
    }
    std::vector<KeyCode> keys;
    for (int i = 3; i < argc; ++i) {
        KeySym symbol = XStringToKeysym(argv[i]);
        KeyCode code = symbol == NoSymbol ? 0 : XKeysymToKeycode(display, symbol);
        if (!code) {
            std::fprintf(stderr, "key_latency: no key %s\n", argv[i]);
            return 2;
        }
        keys.push_back(code);
    }
    Probe probe{display, damage_event};
    XDamageCreate(display, window, XDamageReportRawRectangles);
    XSetInputFocus(display, window, RevertToParent, CurrentTime);
    XSync(display, False);
    probe.settle();
    for (int i = 0; i < count; ++i) {
        auto sent = Clock::now();
        probe.type(keys[i % keys.size()]);
        auto drawn = probe.next_damage(sent + PATIENCE);
        if (drawn) {
            auto us = std::chrono::duration_cast<std::chrono::microseconds>(*drawn - sent);
            std::printf("%lld\n", static_cast<long long>(us.count()));
        } else {
            std::printf("lost\n");
        }
        std::fflush(stdout);
        probe.settle();
    }
    XCloseDisplay(display);
    return 0;
}
