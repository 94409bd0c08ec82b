// The PC as our programs see it: display adapter, BIOS keyboard buffer,
// mouse driver state, clock and speaker. One process-wide instance; the
// programs reach it only through the stand-in APIs (bios.h, mouse/driver.h,
// gfx/graphics.h, console/console.h), the backends through this header.
#pragma once

#include <array>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/machine/idle_wait.h"

namespace pc {

inline constexpr int TEXT_COLUMNS = 80;
inline constexpr int TEXT_ROWS = 25;
inline constexpr std::size_t KEY_BUFFER_WORDS = 15;  // a BIOS type-ahead buffer holds 15 keys

// One DAC entry: red, green and blue of 0..63.
struct Rgb6 {
    uint8_t r = 0, g = 0, b = 0;
    friend bool operator==(const Rgb6&, const Rgb6&) = default;
};

enum class VideoMode : uint8_t { text, graphics };

struct Display {
    VideoMode mode = VideoMode::text;

    // Text screen: cell words, character (CP437) in the low byte, attribute in the high byte.
    std::array<uint16_t, TEXT_COLUMNS * TEXT_ROWS> cells{};
    int cursor_column = 0;
    int cursor_row = 0;
    bool cursor_visible = true;

    // Graphics screen: one colour number per pixel, row-major, width x height.
    int width = 640;
    int height = 480;
    std::vector<uint8_t> pixels;
    // The monitor stretches a picture of another aspect to this width; 0: as wide as it is.
    int shown_width = 0;
    // 16-colour modes map a colour number through the EGA palette register to a
    // DAC entry; 256-colour modes index the DAC directly.
    bool direct_colour = false;
    std::array<uint8_t, 16> palette{};
    std::array<Rgb6, 256> dac{};

    // Bumped by every change; a backend presents when it has moved.
    uint64_t generation = 0;

    void touch() { ++generation; }
    uint16_t& cell(int column, int row) { return cells[row * TEXT_COLUMNS + column]; }
    // The DAC colour a pixel value is shown in.
    Rgb6 colour_of(uint8_t pixel) const { return dac[direct_colour ? pixel : palette[pixel & 15]]; }
};

// Sets the 80 x 25 colour text mode: cleared to blanks in attribute 07h, cursor home,
// default palette and DAC.
void set_text_mode(Display& display);
// Sets a graphics mode of the given size, cleared to colour 0, default 16-colour palette
// (direct_colour false) or, when direct_colour, the default 256-colour DAC.
void set_graphics_mode(Display& display, int width, int height, bool direct_colour = false);
// Either, on the machine's own display, is traced as "mode text 80x25" or
// "mode graphics WIDTHxHEIGHT" and gives the mouse driver the new screen's ranges.

// Shift state bits of the BIOS keyboard flags byte (0040h:0017h).
enum ShiftFlag : uint8_t {
    SHIFT_RIGHT = 0x01,
    SHIFT_LEFT = 0x02,
    SHIFT_CTRL = 0x04,
    SHIFT_ALT = 0x08,
    SHIFT_SCROLL_LOCK = 0x10,
    SHIFT_NUM_LOCK = 0x20,
    SHIFT_CAPS_LOCK = 0x40,
    SHIFT_INSERT = 0x80,
};

// One keystroke as a backend delivers it: the key word a PC BIOS would put in its
// buffer (scan code high, character low; 0 for keys that put nothing there, such as
// Ctrl+Break), the scan code the keyboard sends, and whether the enhanced keyboard
// sends the E0h prefix before it.
struct KeyStroke {
    uint16_t word = 0;
    uint8_t scan = 0;
    bool e0_prefix = false;
    uint8_t shift_flags = 0;
};

// The interrupt 15h function 4Fh hook: sees every scan code (the E0h prefix first)
// and returns true to make the BIOS discard the key.
using KeyIntercept = std::function<bool(uint8_t scan)>;

struct Keyboard {
    std::deque<uint16_t> buffer;
    uint8_t shift_flags = 0;
    KeyIntercept intercept;
};

enum class MouseType : uint8_t { none = 0, bus = 1, serial = 2, inport = 3, ps2 = 4, hp = 5 };

struct PointerShape {
    int hot_x = 0;
    int hot_y = 0;
    // 16 screen-mask words, then 16 cursor-mask words; bit 15 is the leftmost pixel.
    std::array<uint16_t, 32> masks{};
};

// State of the interrupt 33h driver model. Positions are screen pixels in graphics
// modes and the driver's 640 x 200 virtual screen in text mode.
struct MouseDriver {
    bool installed = true;
    MouseType type = MouseType::ps2;
    uint8_t irq = 12;
    uint8_t major_version = 8;
    uint8_t minor_version = 0;
    int buttons = 2;

    int x = 0;
    int y = 0;
    uint8_t button_bits = 0;  // bit 0 left, bit 1 right
    std::array<uint16_t, 2> press_count{};
    std::array<uint16_t, 2> release_count{};
    std::array<int, 2> press_x{}, press_y{}, release_x{}, release_y{};

    int hide_level = -1;  // the pointer is drawn while this is 0
    PointerShape shape;
    int shape_id = -1;  // the program's number for the shape, for the trace only
    int min_x = 0, max_x = 639, min_y = 0, max_y = 479;
    int mickeys_x = 8, mickeys_y = 16;
    int double_speed = 64;
    uint16_t handler_mask = 0;
    // A button change the program has not looked at yet (through functions 03h,
    // 05h or 06h); scripted input waits for it.
    std::array<bool, 2> change_unseen{};

    bool pointer_shown() const { return installed && hide_level == 0; }
};

// What the start-up probes find (QUILLET_MACHINE overrides; otherwise the real machine).
enum class Adapter : uint8_t { vga, ibm8514, ega, none };

struct MachineOverrides {
    std::optional<int> cpu;  // 86, 88, 186, 188, 286, 386, 486
    std::optional<int> fpu;  // 0..4
    std::optional<Adapter> adapter;
    std::optional<bool> mono;
    std::optional<MouseType> mouse;
    std::optional<int> irq;
    std::optional<long long> memory;  // free bytes
};

class Backend;

struct Machine {
    Display display;
    Keyboard keyboard;
    MouseDriver mouse;
    MachineOverrides overrides;
    uint64_t clock_ms = 0;  // virtual in headless runs, monotonic time otherwise
    IdleWait idle_wait;
    std::unique_ptr<Backend> backend;
    std::string program_name;  // "quillet", "Tamo" or "install": names the exit snapshot
    // Runs before every present: the video card's register changes reach the picture.
    std::function<void()> before_present;
};

// The process-wide machine, built on first use (before main, by the objects built
// there) from QUILLET_MACHINE. A program's start (platform/backend/start.h) names
// it and installs its backend.
Machine& machine();
// The machine's backend. Until a program's start or a test installs one, a machine
// shows nothing and takes no input, on a virtual clock.
Backend& backend();

// Names the running program ("quillet", "Tamo", "install"), which names its exit
// snapshot.
void name_program(const std::string& name);
// From now on every way the process ends (return from main, exit, terminate) writes
// the exit snapshot of a headless run, the "exit CODE" trace line, and shuts the
// backend down.
void end_through_backend();

// A malformed QUILLET_* value or test script: one line on standard error, exit code 125.
// The value is quoted as given, so its control characters are written as \xNN.
[[noreturn]] void fail_configuration(const std::string& message);
std::string printable_line(std::string_view text);

// The display adapter the probes find: the override, else a VGA wherever the backend
// can show graphics and none on a terminal.
Adapter installed_adapter();

// Backend side: feeds a keystroke through the intercept into the BIOS buffer.
void post_key(const KeyStroke& key);
// Backend side: pointer moved to (x, y), clamped to the driver's ranges.
void post_mouse_move(int x, int y);
// Backend side: a button (0 left, 1 right) went down or up at the pointer.
void post_mouse_button(int button, bool down);

// Called by every poll that found nothing new (no key, no button change): presents the
// screen if it changed and lets the backend block for the next event (or as long as
// idle_wait says). In headless runs this is where the script delivers its next event,
// and where a used-up script ends the program with code 125.
void idle();

// Milliseconds since start (virtual in headless runs).
uint64_t now_ms();
// Waits ms milliseconds, presenting and taking input meanwhile (headless: clock only).
void delay(int ms);
// Speaker at hz for ms milliseconds, then off; traced as "beep HZ MS" (headless: clock
// time only).
void beep(int hz, int ms);

// The desktop clipboard; empty, and setting it does nothing, where there is none.
void set_clipboard(const std::string& text);
std::string clipboard();
// A few seconds of text in the window's title (traced as "title \"TEXT\"").
void show_window_notice(const std::string& text);
// The program leaves its text on the screen on purpose (usage text, a failed check):
// a terminal keeps the text screen's rows visible after the program ends.
void keep_text_on_exit();
// Whether the screen shows graphics modes at all (a terminal shows only text).
bool screen_shows_graphics();
// Whether the whole 80 x 25 text screen can be seen (a terminal may be smaller).
bool screen_shows_whole_text();

// Ends the process cleanly: exit snapshot in headless runs, "exit CODE" trace line,
// backend shut down (terminal restored, window closed).
[[noreturn]] void terminate(int code);

}  // namespace pc
