// The toolkit's number fields (the prompts of the memories, the graph dialogs'
// values) typed and pasted into: the integer field gives -1 or a value 0 and up,
// the real field nothing or a finite number, and once the input is used up Esc
// ends either. The first byte picks the field; then 0xFF puts the bytes up to the next 0xFF on the
// clipboard, 0xFE pastes with Shift+Ins, 0xFD with Ctrl+V, and any other byte is typed.
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <deque>
#include <functional>
#include <memory>
#include <string>

#include "../unit/platform/machine/test_machine.h"
#include "fuzz_check.h"
#include "platform/gfx/graphics.h"
#include "platform/machine/keys.h"
#include "ui/input.h"
#include "ui/widgets.h"

namespace {

constexpr int WAITS_TO_LEAVE = 100;

class FieldBackend : public testing_support::QuietBackend {
  public:
    std::deque<std::function<void()>> events;
    std::string clipboard_text;

    void wait_events(pc::Machine& machine, int timeout_ms) override {
        QuietBackend::wait_events(machine, timeout_ms);
        if (events.empty()) {
            fuzz::check(++waits_after_input_ <= WAITS_TO_LEAVE, "Esc does not leave the field");
            pc::post_key(*pc::stroke_from_name("Esc"));
            return;
        }
        auto event = std::move(events.front());
        events.pop_front();
        event();
    }
    std::string clipboard() override { return clipboard_text; }

  private:
    int waits_after_input_ = 0;
};

void press(FieldBackend& backend, pc::KeyStroke stroke) {
    backend.events.push_back([=] {
        pc::machine().keyboard.shift_flags = stroke.shift_flags;
        pc::post_key(stroke);
    });
}

void queue_events(FieldBackend& backend, const uint8_t* data, std::size_t size) {
    for (std::size_t i = 0; i < size; ++i) {
        if (data[i] == 0xFF) {
            std::string text;
            while (++i < size && data[i] != 0xFF) text += char(data[i]);
            backend.events.push_back([&backend, text] { backend.clipboard_text = text; });
        } else if (data[i] >= 0xFD) {
            press(backend, *pc::stroke_from_name(data[i] == 0xFE ? "Shift+Ins" : "Ctrl+V"));
        } else {
            press(backend, pc::stroke_for_char(data[i]));
        }
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    pc::Machine& machine = testing_support::fresh_machine();
    auto owned = std::make_unique<FieldBackend>();
    FieldBackend& backend = *owned;
    machine.backend = std::move(owned);
    static const bool graphics = [] {
        int driver = gfx::VGA, mode = gfx::VGAHI;
        gfx::initgraph(driver, mode, "");
        return true;
    }();
    (void)graphics;
    setenv("LC_ALL", "C", 1);  // the decimal point; the comma rules are the same code
    queue_events(backend, data + 1, size - 1);
    if (data[0] % 2 == 0) {
        const int32_t value = ui::prompt_integer(10, 10);
        fuzz::check(value >= -1, "integer field below -1");
    } else {
        const std::optional<long double> value = ui::prompt_real(10, 10);
        fuzz::check(!value || std::isfinite(*value), "real field not a finite number");
    }
    return 0;
}
