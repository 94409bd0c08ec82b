// What the backends deliver: keystrokes through the keyboard intercept into the
// BIOS buffer, pointer moves and button changes into the mouse driver.
#include <algorithm>

#include "platform/machine/key_words.h"
#include "platform/machine/machine.h"
#include "platform/shown/shown_text.h"
#include "platform/speech/speech.h"

namespace pc {

namespace {

// The BIOS beeps when its type-ahead buffer is full.
constexpr int FULL_BUFFER_BEEP_HZ = 750;
constexpr int FULL_BUFFER_BEEP_MS = 30;

}  // namespace

void post_key(const KeyStroke& key) {
    machine().idle_wait.input_arrived();
    Keyboard& keyboard = machine().keyboard;
    keyboard.shift_flags = key.shift_flags;
    // The window's own keys, which the program never sees.
    if ((key.word >> 8) == SCAN_CTRL_INSERT && copy_shown_text()) return;
    if (take_speech_key(key.word)) return;
    KeyIntercept intercept = keyboard.intercept;
    if (intercept) {
        if (key.e0_prefix && intercept(0xE0)) return;
        if (intercept(key.scan)) return;
    }
    if (key.word == 0) return;
    if (keyboard.buffer.size() >= KEY_BUFFER_WORDS) {
        beep(FULL_BUFFER_BEEP_HZ, FULL_BUFFER_BEEP_MS);
        return;
    }
    keyboard.buffer.push_back(key.word);
}

void post_mouse_move(int x, int y) {
    Machine& m = machine();
    m.idle_wait.input_arrived();
    MouseDriver& mouse = m.mouse;
    if (!mouse.installed) return;
    mouse.x = std::clamp(x, mouse.min_x, mouse.max_x);
    mouse.y = std::clamp(y, mouse.min_y, mouse.max_y);
    if (m.display.mode == VideoMode::text) {  // the text-mode driver moves by whole cells
        mouse.x &= ~7;
        mouse.y &= ~7;
    }
    if (mouse.pointer_shown()) m.display.touch();
}

void post_mouse_button(int button, bool down) {
    machine().idle_wait.input_arrived();
    MouseDriver& mouse = machine().mouse;
    if (!mouse.installed || button < 0 || button > 1) return;
    uint8_t bit = uint8_t(1 << button);
    if (bool(mouse.button_bits & bit) == down) return;
    mouse.button_bits ^= bit;
    if (down) {
        ++mouse.press_count[button];
        mouse.press_x[button] = mouse.x;
        mouse.press_y[button] = mouse.y;
    } else {
        ++mouse.release_count[button];
        mouse.release_x[button] = mouse.x;
        mouse.release_y[button] = mouse.y;
    }
    mouse.change_unseen[button] = true;
}

}  // namespace pc
