#include "platform/backend/headless/script.h"

#include <unistd.h>

#include <cerrno>
#include <charconv>

#include "platform/machine/cp437.h"
#include "platform/machine/keys.h"

namespace pc {

namespace {

constexpr int MAX_WAIT_MS = 24 * 3600 * 1000;

std::vector<std::string_view> words(std::string_view text) {
    std::vector<std::string_view> out;
    std::size_t at = 0;
    while ((at = text.find_first_not_of(" \t", at)) != std::string_view::npos) {
        std::size_t end = text.find_first_of(" \t", at);
        std::string_view word = text.substr(at, end - at);
        // The rest is a comment, but "key #" names the # key.
        if (word.starts_with('#') && !(out.size() == 1 && out[0] == "key")) break;
        out.push_back(word);
        at = end;
    }
    return out;
}

std::optional<int> number(std::string_view text, int min, int max) {
    int value = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc() || end != text.data() + text.size() || value < min || value > max) {
        return std::nullopt;
    }
    return value;
}

// One UTF-8 character at the front of text, removed from it; nothing if malformed.
std::optional<char32_t> take_utf8(std::string_view& text) {
    auto byte = [&](std::size_t i) { return uint8_t(text[i]); };
    std::size_t length = byte(0) < 0x80    ? 1
                         : byte(0) >= 0xF0 ? 4
                         : byte(0) >= 0xE0 ? 3
                         : byte(0) >= 0xC0 ? 2
                                           : 0;
    if (length == 0 || length > text.size()) return std::nullopt;
    char32_t c = length == 1 ? byte(0) : byte(0) & (0x7F >> length);
    for (std::size_t i = 1; i < length; ++i) {
        if ((byte(i) & 0xC0) != 0x80) return std::nullopt;
        c = c << 6 | (byte(i) & 0x3F);
    }
    text.remove_prefix(length);
    return c;
}

// The CP437 codes of a UTF-8 text; nothing when a character has none.
std::optional<std::string> to_cp437(std::string_view text) {
    std::string out;
    while (!text.empty()) {
        auto c = take_utf8(text);
        if (!c) return std::nullopt;
        auto code = *c < 0x80 ? std::optional<uint8_t>(uint8_t(*c)) : unicode_to_cp437(*c);
        if (!code) return std::nullopt;
        out += char(*code);
    }
    return out;
}

std::optional<int> button_named(std::string_view name) {
    if (name == "left") return 0;
    if (name == "right") return 1;
    return std::nullopt;
}

std::optional<KeyStroke> key_named(std::string_view name) {
    if (auto stroke = stroke_from_name(name)) return stroke;
    // A character beyond ASCII (é, π) as the BIOS stores an Alt+keypad entry.
    auto code = to_cp437(name);
    if (code && code->size() == 1) return stroke_for_char(uint8_t((*code)[0]));
    return std::nullopt;
}

ParsedLine failure(std::string message) {
    return {{}, std::move(message)};
}

// GCC 12 at -O2 takes the string of the variant's SnapStep for maybe uninitialized
// as it moves a KeyStep in (a false positive, GCC bug 80635).
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"
#endif
ParsedLine parse_text(std::string_view line) {
    if (line.size() < 5 || line[4] != ' ') return failure("text needs a space and a string");
    auto codes = to_cp437(line.substr(5));
    if (!codes) return failure("text has a character that code page 437 lacks");
    ParsedLine parsed;
    for (unsigned char code : *codes) {
        parsed.steps.push_back(KeyStep{stroke_for_char(code)});
    }
    return parsed;
}
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic pop
#endif

ParsedLine parse_words(const std::vector<std::string_view>& w) {
    std::string_view command = w[0];
    std::size_t arguments = w.size() - 1;
    if (command == "key" && arguments == 1) {
        auto stroke = key_named(w[1]);
        if (!stroke) return failure("unknown key \"" + std::string(w[1]) + "\"");
        return {{KeyStep{*stroke}}, {}};
    }
    if ((command == "down" || command == "up") && arguments == 1) {
        auto button = button_named(w[1]);
        if (!button) return failure("button must be left or right");
        return {{ButtonStep{*button, command == "down"}}, {}};
    }
    if ((command == "move" && arguments == 2) ||
        (command == "click" && (arguments == 2 || arguments == 3))) {
        auto x = number(w[1], -32768, 32767), y = number(w[2], -32768, 32767);
        if (!x || !y) return failure(std::string(command) + " needs X and Y");
        if (command == "move") return {{MoveStep{*x, *y}}, {}};
        auto button = arguments == 3 ? button_named(w[3]) : std::optional<int>(0);
        if (!button) return failure("button must be left or right");
        return {{MoveStep{*x, *y}, ButtonStep{*button, true}, ButtonStep{*button, false}}, {}};
    }
    if (command == "wait" && arguments == 1) {
        auto ms = number(w[1], 0, MAX_WAIT_MS);
        if (!ms) return failure("wait needs milliseconds");
        return {{WaitStep{*ms}}, {}};
    }
    if (command == "snap" && arguments == 1) {
        if (w[1].find('/') != std::string_view::npos) return failure("snapshot name has a /");
        return {{SnapStep{std::string(w[1])}}, {}};
    }
    return failure("cannot read \"" + std::string(command) + "\" with " +
                   std::to_string(arguments) + " argument(s)");
}

}  // namespace

ParsedLine parse_script_line(std::string_view line) {
    if (line.ends_with('\r')) line.remove_suffix(1);
    if (line.starts_with("text ") || line == "text") return parse_text(line);
    std::vector<std::string_view> w = words(line);
    if (w.empty()) return {};
    return parse_words(w);
}

ScriptReader::ScriptReader(int fd) : fd_(fd) {}

int ScriptReader::line_number() const {
    // Counted from the file itself: a child may have read lines in between.
    int line = 1;
    char c;
    for (off_t at = 0; at < line_start_ && pread(fd_, &c, 1, at) == 1; ++at) line += c == '\n';
    return line;
}

std::optional<std::string> ScriptReader::next_line() {
    std::string line;
    line_start_ = lseek(fd_, 0, SEEK_CUR);
    char c;
    for (;;) {
        ssize_t got = ::read(fd_, &c, 1);
        if (got < 0 && errno == EINTR) continue;
        if (got <= 0) break;
        if (c == '\n') return line;
        line += c;
    }
    if (line.empty()) return std::nullopt;
    return line;  // a last line without its end of line
}

}  // namespace pc
