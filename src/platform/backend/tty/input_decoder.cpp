#include "platform/backend/tty/input_decoder.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <optional>

#include "platform/machine/cp437.h"
#include "platform/machine/keys.h"

namespace pc::tty {

namespace {

// A physical key with the shift state it was pressed in.
struct Press {
    uint8_t scan = 0;
    // Set for keys whose scan code carries the E0h prefix, such as the arrow keys.
    bool e0 = false;
    uint8_t flags = 0;
};

constexpr int TEXT_COLUMNS = 80, TEXT_ROWS = 25;
// No key or mouse report is longer; an unfinished sequence past this is dropped whole.
constexpr size_t SEQUENCE_LIMIT = 64;
constexpr uint8_t SCAN_ESC = 0x01, SCAN_BACKSPACE = 0x0E, SCAN_TAB = 0x0F, SCAN_ENTER = 0x1C;

KeyStroke stroke_of(const Press& press) {
    if (const KeyDef* key = key_by_scan(press.scan, press.e0)) {
        return stroke_for(*key, press.flags);
    }
    // A scan code without a key definition still gives a stroke, with its scan code and flags
    // kept.
    return KeyStroke{0, press.scan, press.e0, press.flags};
}

InputEvent key_event(const KeyStroke& key) {
    InputEvent event;
    event.key = key;
    return event;
}

uint8_t scan_of_char(char character) {
    return stroke_for_char(uint8_t(character)).scan;
}

// The key that sends a control character (00h-1Fh, 7Fh) in a terminal.
Press press_for_control(uint8_t byte) {
    switch (byte) {
        case 0x00:
            return {scan_of_char('2'), false, SHIFT_CTRL};
        // Both bytes count as Backspace because terminals differ in which one they send; Ctrl+H
        // therefore arrives as Backspace too.
        case 0x08:
        case 0x7F:
            return {SCAN_BACKSPACE};
        case 0x09:
            return {SCAN_TAB};
        case 0x0D:
            return {SCAN_ENTER};
        case 0x1B:
            return {SCAN_ESC};
        case 0x1C:
            return {scan_of_char('\\'), false, SHIFT_CTRL};
        case 0x1D:
            return {scan_of_char(']'), false, SHIFT_CTRL};
        case 0x1E:
            return {scan_of_char('6'), false, SHIFT_CTRL};
        case 0x1F:
            return {scan_of_char('-'), false, SHIFT_CTRL};
        default:
            return {scan_of_char(char('a' + byte - 1)), false, SHIFT_CTRL};
    }
}

bool is_control(uint8_t byte) {
    return byte < 0x20 || byte == 0x7F;
}

// The key of a single byte: a control character or a plain ASCII character.
Press press_for_byte(uint8_t byte) {
    if (is_control(byte)) return press_for_control(byte);
    KeyStroke typed = stroke_for_char(byte);
    return {typed.scan, typed.e0_prefix, typed.shift_flags};
}

// xterm's modifier parameter: 1 + (1 Shift, 2 Alt, 4 Ctrl, 8 Meta).
uint8_t flags_of_modifier(int parameter) {
    // A missing parameter arrives as 0 and means no modifier. 6 gives bits 5 = 1 + 4, so Shift and
    // Ctrl.
    int bits = parameter > 1 ? parameter - 1 : 0;
    uint8_t flags = 0;
    if (bits & 1) flags |= SHIFT_LEFT;
    if (bits & (2 | 8)) flags |= SHIFT_ALT;
    if (bits & 4) flags |= SHIFT_CTRL;
    return flags;
}

// Keys named by the final byte of CSI/SS3 sequences.
std::optional<Press> press_for_final(char final_byte) {
    switch (final_byte) {
        case 'A':
            return Press{0x48, true};
        case 'B':
            return Press{0x50, true};
        case 'C':
            return Press{0x4D, true};
        case 'D':
            return Press{0x4B, true};
        case 'H':
            return Press{0x47, true};
        case 'F':
            return Press{0x4F, true};
        case 'E':
            return Press{0x4C, false};  // keypad 5
        case 'P':
            return Press{0x3B};
        case 'Q':
            return Press{0x3C};
        case 'R':
            return Press{0x3D};
        case 'S':
            return Press{0x3E};
        case 'Z':
            // Shift is part of this final byte's meaning, so it is set here and not left to a
            // modifier parameter.
            return Press{SCAN_TAB, false, SHIFT_LEFT};
        default:
            return std::nullopt;
    }
}

// Keys of the "CSI n ~" forms.
std::optional<Press> press_for_tilde(int number) {
    struct Entry {
        int number;
        uint8_t scan;
        bool e0;
    };
    // The numbers skip 16 and 22, so F6 is 17 and F11 is 23. Home and End appear twice because
    // terminals send either 1 and 4 or 7 and 8.
    static constexpr std::array<Entry, 20> TABLE = {{
        {1, 0x47, true},   {2, 0x52, true},   {3, 0x53, true},   {4, 0x4F, true},
        {5, 0x49, true},   {6, 0x51, true},   {7, 0x47, true},   {8, 0x4F, true},
        {11, 0x3B, false}, {12, 0x3C, false}, {13, 0x3D, false}, {14, 0x3E, false},
        {15, 0x3F, false}, {17, 0x40, false}, {18, 0x41, false}, {19, 0x42, false},
        {20, 0x43, false}, {21, 0x44, false}, {23, 0x57, false}, {24, 0x58, false},
    }};
    for (const Entry& entry : TABLE) {
        if (entry.number == number) return Press{entry.scan, entry.e0};
    }
    return std::nullopt;
}

// Gives at least one number, so callers may read the first without a check. A field without digits
// counts as 0: an empty text gives {0}, and "1;" gives {1, 0}.
std::vector<int> parameters_of(std::string_view text) {
    std::vector<int> numbers;
    size_t start = 0;
    while (start <= text.size()) {
        size_t end = text.find(';', start);
        if (end == std::string_view::npos) end = text.size();
        int number = 0;
        std::from_chars(text.data() + start, text.data() + end, number);
        numbers.push_back(number);
        start = end + 1;
    }
    return numbers;
}

void add_mouse_report(const std::vector<int>& parameters, bool pressed,
                      std::vector<InputEvent>& out) {
    if (parameters.size() != 3) return;
    int code = parameters[0];
    InputEvent move;
    move.kind = InputEvent::Kind::mouse_move;
    // A terminal larger than 80 x 25 reports cells past the driver's screen.
    move.x = std::clamp(parameters[1], 1, TEXT_COLUMNS) * 8 - 8;
    // Cells count from 1 and the driver's pixels from 0, eight to a cell: column 80 gives 632 and
    // row 25 gives 192.
    move.y = std::clamp(parameters[2], 1, TEXT_ROWS) * 8 - 8;
    // The move goes out before the click, so that the button acts at the reported place.
    out.push_back(move);
    bool motion = code & 32, wheel = code & 64;
    int button = code & 3;
    // Only the left (0) and right (2) buttons make a click; motion and wheel reports end as a
    // plain move. Code 35 = 32 + 3 is motion with no button held.
    if (motion || wheel || (button != 0 && button != 2)) return;
    InputEvent click;
    click.kind = InputEvent::Kind::mouse_button;
    click.button = button == 0 ? 0 : 1;
    click.down = pressed;
    out.push_back(click);
}

// Length of a UTF-8 sequence from its lead byte; 0 for a byte that cannot lead one.
size_t utf8_length(uint8_t lead) {
    // C0h and C1h could only begin overlong forms, and bytes above F4h would pass the end of
    // Unicode, so neither leads a sequence.
    if (lead >= 0xC2 && lead <= 0xDF) return 2;
    if (lead >= 0xE0 && lead <= 0xEF) return 3;
    if (lead >= 0xF0 && lead <= 0xF4) return 4;
    return 0;
}

bool is_final_byte(uint8_t byte) {
    return byte >= 0x40 && byte <= 0x7E;
}

}  // namespace

std::string_view InputDecoder::skip_dropped(std::string_view bytes) {
    while (dropping_ && !bytes.empty()) {
        uint8_t byte = bytes.front();
        if (byte < 0x20) {
            dropping_ = false;
            break;
        }
        bytes.remove_prefix(1);
        if (is_final_byte(byte)) dropping_ = false;
    }
    return bytes;
}

void InputDecoder::feed(std::string_view bytes, std::vector<InputEvent>& out) {
    buffer_ += skip_dropped(bytes);
    while (!buffer_.empty()) {
        size_t used = decode(out, false);
        if (used == 0) break;
        buffer_.erase(0, used);
    }
    if (buffer_.size() > SEQUENCE_LIMIT) {
        buffer_.clear();
        dropping_ = true;
    }
}

void InputDecoder::flush(std::vector<InputEvent>& out) {
    dropping_ = false;
    while (!buffer_.empty()) {
        size_t used = decode(out, true);
        buffer_.erase(0, used ? used : buffer_.size());
    }
}

size_t InputDecoder::decode(std::vector<InputEvent>& out, bool final) {
    uint8_t lead = buffer_[0];
    if (lead == 0x1B) return decode_escape(out, final);
    if (lead >= 0x80) return decode_utf8(out, final);
    out.push_back(key_event(stroke_of(press_for_byte(lead))));
    return 1;
}

size_t InputDecoder::decode_escape(std::vector<InputEvent>& out, bool final) {
    if (buffer_.size() == 1) {
        // A lone ESC may be the Esc key or the start of a sequence still on its way; only flush
        // settles it as the key.
        if (!final) return 0;
        out.push_back(key_event(stroke_of(Press{SCAN_ESC})));
        return 1;
    }
    uint8_t next = buffer_[1];
    if (next == '[' || next == 'O') {
        size_t used = decode_csi(out, 2);
        // At a flush, ESC [ or ESC O with nothing after it falls through and is read as Alt with
        // that character.
        if (used || !final) return used;
        if (buffer_.size() > 2) return buffer_.size();  // an unfinished sequence: given up
    }
    if (next == 0x1B || next >= 0x80) {
        // Two Escs pressed quickly, or Esc before a non-ASCII character.
        out.push_back(key_event(stroke_of(Press{SCAN_ESC})));
        // Only the first ESC is used up; the byte after it is decoded afresh and may start a
        // sequence of its own.
        return 1;
    }
    // ESC before a character is Alt with the key that types it, Shift or Ctrl kept:
    // ESC S is Alt+Shift+S.
    Press press = press_for_byte(next);
    press.flags |= SHIFT_ALT;
    out.push_back(key_event(stroke_of(press)));
    return 2;
}

// Decodes "ESC [ ..." or "ESC O ..." from buffer_[start]; 0 while unfinished.
size_t InputDecoder::decode_csi(std::vector<InputEvent>& out, size_t start) {
    bool ss3 = buffer_[1] == 'O';
    if (!ss3 && start < buffer_.size() && buffer_[start] == '[') {
        // The Linux console's F1-F5: ESC [ [ A..E.
        if (start + 1 >= buffer_.size()) return 0;
        char letter = buffer_[start + 1];
        if (letter >= 'A' && letter <= 'E') {
            out.push_back(key_event(stroke_of(Press{uint8_t(0x3B + (letter - 'A'))})));
        }
        return start + 2;
    }
    size_t end = start;
    while (end < buffer_.size() && (uint8_t(buffer_[end]) < 0x40 || uint8_t(buffer_[end]) > 0x7E)) {
        if (uint8_t(buffer_[end]) < 0x20) return end;  // a control byte breaks the sequence
        ++end;
    }
    if (end >= buffer_.size()) return 0;
    // Longer than an unfinished sequence may be held: dropped whole, as it is when it
    // comes in pieces.
    if (end > SEQUENCE_LIMIT) return end + 1;
    char final_byte = buffer_[end];
    std::string_view body(buffer_.data() + start, end - start);
    size_t used = end + 1;

    if (!body.empty() && body[0] == '<') {
        if (final_byte == 'M' || final_byte == 'm') {
            add_mouse_report(parameters_of(body.substr(1)), final_byte == 'M', out);
        }
        return used;
    }
    std::vector<int> parameters = parameters_of(body);
    uint8_t modifiers = parameters.size() >= 2 ? flags_of_modifier(parameters[1]) : 0;
    std::optional<Press> press =
        final_byte == '~' && !ss3 ? press_for_tilde(parameters[0]) : press_for_final(final_byte);
    if (press) {
        press->flags |= modifiers;
        out.push_back(key_event(stroke_of(*press)));
    }
    return used;
}

size_t InputDecoder::decode_utf8(std::vector<InputEvent>& out, bool final) {
    size_t length = utf8_length(uint8_t(buffer_[0]));
    if (length == 0) return 1;
    if (buffer_.size() < length) return final ? buffer_.size() : 0;
    // The shifted mask keeps the lead byte's payload bits: 1Fh for length 2, 0Fh for 3, 07h for 4.
    // C3h A9h gives 03h, then (03h << 6) | 29h = E9h.
    char32_t code = uint8_t(buffer_[0]) & (0x7F >> length);
    for (size_t i = 1; i < length; ++i) {
        uint8_t byte = buffer_[i];
        // The byte that broke the sequence is not counted, so it is decoded next in its own right.
        if ((byte & 0xC0) != 0x80) return i;  // broken: drop what was read
        code = (code << 6) | (byte & 0x3F);
    }
    // A character that code page 437 lacks is used up without an event.
    if (std::optional<uint8_t> character = unicode_to_cp437(code)) {
        out.push_back(key_event(stroke_for_char(*character)));
    }
    return length;
}

}  // namespace pc::tty
