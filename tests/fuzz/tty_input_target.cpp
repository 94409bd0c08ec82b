// Terminal input bytes: every byte string decodes to keystrokes and mouse events in
// range, and the events do not depend on how the bytes were split into reads.
#include <cstdint>
#include <string_view>
#include <vector>

#include "fuzz_check.h"
#include "platform/backend/tty/input_decoder.h"

namespace {

using pc::tty::InputDecoder;
using pc::tty::InputEvent;

constexpr uint8_t KNOWN_SHIFT_FLAGS =
    pc::SHIFT_LEFT | pc::SHIFT_RIGHT | pc::SHIFT_CTRL | pc::SHIFT_ALT;

std::vector<InputEvent> decoded(std::string_view bytes, std::size_t read_size) {
    InputDecoder decoder;
    std::vector<InputEvent> events;
    for (std::size_t at = 0; at < bytes.size(); at += read_size)
        decoder.feed(bytes.substr(at, read_size), events);
    decoder.flush(events);
    fuzz::check(!decoder.pending(), "bytes left after a flush");
    return events;
}

void check_in_range(const InputEvent& event) {
    switch (event.kind) {
        case InputEvent::Kind::key:
            fuzz::check(event.key.scan < 0x80, "scan code is a break code");
            fuzz::check((event.key.shift_flags & ~KNOWN_SHIFT_FLAGS) == 0, "stray shift flags");
            break;
        case InputEvent::Kind::mouse_move:
            fuzz::check(event.x >= 0 && event.x <= 639, "mouse x outside 0-639");
            fuzz::check(event.y >= 0 && event.y <= 199, "mouse y outside 0-199");
            fuzz::check(event.x % 8 == 0 && event.y % 8 == 0, "mouse off the cell grid");
            break;
        case InputEvent::Kind::mouse_button:
            fuzz::check(event.button == 0 || event.button == 1, "mouse button not left or right");
            break;
    }
}

bool same(const InputEvent& a, const InputEvent& b) {
    return a.kind == b.kind && a.key.word == b.key.word && a.key.scan == b.key.scan &&
           a.key.e0_prefix == b.key.e0_prefix && a.key.shift_flags == b.key.shift_flags &&
           a.x == b.x && a.y == b.y && a.button == b.button && a.down == b.down;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const std::vector<InputEvent> whole = decoded(bytes, bytes.size() + 1);
    for (const InputEvent& event : whole) check_in_range(event);
    const std::vector<InputEvent> bytewise = decoded(bytes, 1);
    fuzz::check(bytewise.size() == whole.size(), "event count depends on the reads");
    for (std::size_t i = 0; i < whole.size(); ++i)
        fuzz::check(same(whole[i], bytewise[i]), "events depend on the reads");
    return 0;
}
