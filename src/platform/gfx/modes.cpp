// Drivers, modes and results.
#include "platform/gfx/renderer.h"

namespace gfx {

namespace {

struct ModeSize {
    int driver, mode, width, height;
    bool direct_colour;
};

constexpr ModeSize MODES[] = {
    {EGA, 0, 640, 200, false},
    {EGA, 1, 640, 350, false},
    {VGA, 0, 640, 200, false},
    {VGA, 1, 640, 350, false},
    {VGA, VGAHI, 640, 480, false},
    {IBM8514, 0, 640, 480, true},
    {IBM8514, IBM8514HI, 1024, 768, true},
};

struct ErrorText {
    int code;
    const char* text;
};

constexpr ErrorText ERROR_TEXTS[] = {
    {grOk, "No error"},
    {grNoInitGraph, "(BGI) graphics not installed"},
    {grNotDetected, "Graphics hardware not detected"},
    {grFileNotFound, "Device driver file not found"},
    {grInvalidDriver, "Invalid device driver file"},
    {grNoLoadMem, "Not enough memory to load driver"},
    {-6, "Out of memory in scan fill"},
    {-7, "Out of memory in flood fill"},
    {-8, "Font file not found"},
    {-9, "Not enough memory to load font"},
    {grInvalidMode, "Invalid graphics mode for selected driver"},
    {grError, "Graphics error"},
    {-12, "Graphics I/O error"},
    {grInvalidFont, "Invalid font file"},
    {grInvalidFontNum, "Invalid font number"},
};

// Driver and mode must match as a pair, since the same mode number means different sizes under
// different drivers. Null means the pair is not supported.
const ModeSize* find_mode(int driver, int mode) {
    for (const ModeSize& m : MODES)
        if (m.driver == driver && m.mode == mode) return &m;
    return nullptr;
}

bool known_driver(int driver) {
    return driver == EGA || driver == VGA || driver == IBM8514;
}

// Enters a mode: a fresh screen and the kernel's defaults.
void enter(const ModeSize& m) {
    // The order matters: graph_defaults carries the driver and mode over from the state, so they
    // are stored first, and it takes size, colour depth and palette from the display, so the
    // display must already be in the new mode.
    Renderer& r = renderer();
    r.driver = m.driver;
    r.mode = m.mode;
    pc::set_graphics_mode(screen(), m.width, m.height, m.direct_colour);
    graph_defaults();
    r.result = grOk;
}

// Records the code for graphresult and also returns it, so that callers can hand it back or store
// it in their driver variable in one step.
int fail(int code) {
    return renderer().result = code;
}

}  // namespace

// Success returns the driver's own number, which is positive. A refusal also replaces the stored
// result.
int registerbgidriver(int driver) {
    if (driver != EGA && driver != VGA) return fail(grInvalidDriver);
    return driver;
}

int registerbgifont(int font) {
    // DEFAULT_FONT is refused as well, because only the stroked fonts can be registered.
    if (font != TRIPLEX_FONT && font != SMALL_FONT && font != SANS_SERIF_FONT &&
        font != SCRIPT_FONT)
        return fail(grInvalidFontNum);
    return font;
}

void detectgraph(int& driver, int& mode) {
    switch (pc::installed_adapter()) {
        case pc::Adapter::vga:
            driver = VGA, mode = VGAHI;
            break;
        case pc::Adapter::ibm8514:
            driver = IBM8514, mode = IBM8514HI;
            break;
        case pc::Adapter::ega:
            driver = EGA, mode = 1;
            break;
        case pc::Adapter::none:
            // The negative driver number is how initgraph learns that detection failed.
            driver = fail(grNotDetected), mode = 0;
            break;
    }
}

// Every failure leaves its negative code both in driver and in the stored result, and the screen
// is not switched. The caller's mode is overwritten only when detection is asked for. A driver
// named explicitly needs some adapter to be present but is not compared with the one installed.
void initgraph(int& driver, int& mode, const char* /*path: nothing is loaded from files*/) {
    if (driver == DETECT) {
        detectgraph(driver, mode);
        if (driver < 0) return;
    } else if (pc::installed_adapter() == pc::Adapter::none) {
        driver = fail(grNotDetected);
        return;
    }
    if (!known_driver(driver)) {
        driver = fail(grInvalidDriver);
        return;
    }
    const ModeSize* m = find_mode(driver, mode);
    if (!m) {
        driver = fail(grInvalidMode);
        return;
    }
    enter(*m);
}

// A second call in a row gives grOk, so a caller that needs the code twice must keep it.
int graphresult() {
    int result = renderer().result;
    renderer().result = grOk;
    return result;
}

const char* grapherrormsg(int code) {
    for (const ErrorText& e : ERROR_TEXTS)
        if (e.code == code) return e.text;
    return "Graphics error";
}

// Driver and mode stay in the kernel's state, so setgraphmode can return to graphics without
// another initgraph.
void closegraph() {
    pc::set_text_mode(screen());
}

void restorecrtmode() {
    pc::set_text_mode(screen());
}

void setgraphmode(int mode) {
    // The mode is looked up under the current driver. An unknown one records an error and leaves
    // the screen as it was; a known one starts afresh, even if it is the current mode.
    const ModeSize* m = find_mode(renderer().driver, mode);
    if (!m) {
        fail(grInvalidMode);
        return;
    }
    enter(*m);
}

int getgraphmode() {
    return renderer().mode;
}

// The largest valid coordinate, not the width: 639 on a screen 640 pixels wide. It ignores the
// viewport.
int getmaxx() {
    return screen().width - 1;
}

int getmaxy() {
    return screen().height - 1;
}

}  // namespace gfx
