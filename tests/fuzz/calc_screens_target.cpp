// The whole calculator screen driven as a user would: clicks on the keypad and
// anywhere, typed keys, the clipboard keys with any pasted text, and the CNST, MODE
// and formulae screens they open. At every wait for input the calculation's state
// must be one the calculator allows, and once the input is used up Esc and the
// right button must bring the user out.
//
// Byte b < 97 clicks keypad button b; the next bytes up to 0xF8 type a key of
// TYPED_KEYS; 0xF8..0xFD click at the point the next two bytes give; 0xFE clicks
// the right button; 0xFF puts the bytes up to the next 0xFF on the clipboard.
#include <array>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <string>

#include "../unit/platform/machine/test_machine.h"
#include "calc/keypad.h"
#include "calc/screens/calculator.h"
#include "calc/state.h"
#include "calc_invariants.h"
#include "fuzz_check.h"
#include "platform/dos/paths.h"
#include "platform/gfx/graphics.h"
#include "platform/machine/keys.h"
#include "services/program_state.h"
#include "ui/input.h"

namespace {

constexpr int WAITS_TO_LEAVE = 2000;

// Keys by script name; F1 is left out, as it starts the manual viewer.
constexpr std::array<std::string_view, 28> TYPED_KEYS = {
    "Esc",  "Enter",    "Backspace", "0",     "1", "5",    "9",    ".",    "A",     "F",
    "+",    "-",        "*",         "/",     "=", "PgDn", "PgUp", "Left", "Right", "Up",
    "Down", "Ctrl+Ins", "Shift+Ins", "Alt+X", "(", ")",    "!",    "space"};

class FuzzBackend : public testing_support::QuietBackend {
  public:
    std::deque<std::function<void()>> events;
    std::string clipboard_text;
    int waits_after_input = 0;

    void wait_events(pc::Machine& machine, int timeout_ms) override {
        QuietBackend::wait_events(machine, timeout_ms);
        check_calculator_state();
        if (events.empty()) return leave();
        auto event = std::move(events.front());
        events.pop_front();
        event();
    }
    std::string clipboard() override { return clipboard_text; }

  private:
    void leave() {
        fuzz::check(++waits_after_input <= WAITS_TO_LEAVE, "Esc and the right button do not leave");
        if (waits_after_input % 2) {
            pc::post_key(*pc::stroke_from_name("Esc"));
        } else {
            pc::post_mouse_button(1, true);
            events.push_back([] { pc::post_mouse_button(1, false); });
        }
    }
};

void click_at(FuzzBackend& backend, int x, int y) {
    backend.events.push_back([=] {
        pc::post_mouse_move(x, y);
        pc::post_mouse_button(0, true);
    });
    backend.events.push_back([] { pc::post_mouse_button(0, false); });
}

void type_key(FuzzBackend& backend, std::string_view name) {
    const pc::KeyStroke stroke = *pc::stroke_from_name(name);
    backend.events.push_back([=] {
        pc::machine().keyboard.shift_flags = stroke.shift_flags;
        pc::post_key(stroke);
    });
}

// The input bytes as events; the clipboard holds the last text the input gave it,
// as pasting happens when the key comes.
void queue_events(FuzzBackend& backend, const uint8_t* data, std::size_t size) {
    for (std::size_t i = 0; i < size; ++i) {
        const uint8_t byte = data[i];
        if (byte < calc::KEY_COUNT) {
            const calc::KeypadButton& b = calc::KEYPAD[byte];
            click_at(backend, (b.left + b.right) / 2, (b.top + b.bottom) / 2);
        } else if (byte < calc::KEY_COUNT + TYPED_KEYS.size()) {
            type_key(backend, TYPED_KEYS[byte - calc::KEY_COUNT]);
        } else if (byte < 0xF8) {
            continue;
        } else if (byte < 0xFE) {
            if (i + 2 >= size) break;
            click_at(backend, data[i + 1] * 640 / 256, data[i + 2] * 480 / 256);
            i += 2;
        } else if (byte == 0xFE) {
            backend.events.push_back([] { pc::post_mouse_button(1, true); });
            backend.events.push_back([] { pc::post_mouse_button(1, false); });
        } else {
            std::string text;
            while (++i < size && data[i] != 0xFF) text += char(data[i]);
            backend.events.push_back([&backend, text] { backend.clipboard_text = text; });
        }
    }
}

void start_machine() {
    static const bool ready = [] {
        testing_support::fresh_machine();
        services::program_directory = *pc::dos_path_from_host(QUILLET_DATA_DIR);
        return true;
    }();
    (void)ready;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    start_machine();
    pc::Machine& machine = testing_support::fresh_machine();
    auto owned = std::make_unique<FuzzBackend>();
    FuzzBackend& backend = *owned;
    machine.backend = std::move(owned);
    int driver = gfx::VGA, mode = gfx::VGAHI;
    gfx::initgraph(driver, mode, "");
    ui::mouse.standard_setup();
    calc::state = calc::CalcState{};
    queue_events(backend, data, size);
    calc::calculator();
    return 0;
}
