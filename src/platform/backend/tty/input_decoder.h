// Turns the bytes a terminal sends into keystrokes and mouse events: plain and UTF-8
// characters, control characters, ESC-prefixed Alt keys, xterm's CSI and SS3 key
// sequences with their modifier parameter, and SGR (1006) mouse reports.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/machine/machine.h"

namespace pc::tty {

struct InputEvent {
    enum class Kind { key, mouse_move, mouse_button } kind = Kind::key;
    KeyStroke key;
    int x = 0, y = 0;  // mouse_move: the driver's 640 x 200 text coordinates
    int button = 0;    // mouse_button: 0 left, 1 right
    bool down = false;
};

class InputDecoder {
  public:
    // Decodes what can be decoded; an unfinished sequence waits for more bytes.
    void feed(std::string_view bytes, std::vector<InputEvent>& out);
    // No more bytes came for a while: a lone ESC is the Esc key, and an unfinished
    // sequence is given up.
    void flush(std::vector<InputEvent>& out);
    // True while an unfinished sequence waits, or the rest of one given up is skipped.
    bool pending() const { return !buffer_.empty() || dropping_; }
    // The bytes held for an unfinished sequence: never more than a sequence's limit.
    size_t held() const { return buffer_.size(); }

  private:
    // Skips the rest of a sequence given up for its length, up to and with its final
    // byte (a control byte ends it too and is kept); the bytes left.
    std::string_view skip_dropped(std::string_view bytes);
    // Decodes one event from the front of buffer_; the bytes used, 0 when more are
    // needed.
    size_t decode(std::vector<InputEvent>& out, bool final);
    size_t decode_escape(std::vector<InputEvent>& out, bool final);
    size_t decode_csi(std::vector<InputEvent>& out, size_t start);
    size_t decode_utf8(std::vector<InputEvent>& out, bool final);

    std::string buffer_;
    bool dropping_ = false;  // inside a sequence given up for its length
};

}  // namespace pc::tty
