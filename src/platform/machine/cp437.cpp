/*
 * Maps bytes to Unicode by indexing a 256-entry table, and back by searching it. Incoming UTF-8 is
 * cut one sequence at a time, decoded, then looked up; outgoing bytes go through the table into
 * append_utf8. Neither string conversion reports failure: what cannot be decoded or found becomes
 * a question mark.
 */
#include "platform/machine/cp437.h"

#include <algorithm>
#include <array>

namespace pc {

namespace {

constexpr std::array<char32_t, 256> CP437 = {
#include "platform/machine/cp437_table.inc"
};

constexpr char UNSHOWN = '?';

// The length of a UTF-8 sequence from its lead byte; 0 for a byte that leads none.
std::size_t sequence_length(uint8_t lead) {
    if (lead < 0x80) return 1;
    // C0h and C1h could only start overlong forms, and F5h and above would pass U+10FFFF, so they
    // lead nothing, like the continuation bytes 80h-BFh.
    if (lead >= 0xC2 && lead <= 0xDF) return 2;
    if (lead >= 0xE0 && lead <= 0xEF) return 3;
    if (lead >= 0xF0 && lead <= 0xF4) return 4;
    return 0;
}

// Decodes the sequence at the front of text; nothing when it is broken. used is the
// bytes it takes (at least one).
std::optional<char32_t> decode_front(std::string_view text, std::size_t& used) {
    std::size_t length = sequence_length(uint8_t(text[0]));
    // Stays 1 on failure, so utf8_to_cp437 steps over one byte and tries again at the next. text
    // must not be empty.
    used = 1;
    if (length == 0 || length > text.size()) return std::nullopt;
    // The mask keeps the lead byte's payload bits: 1Fh, 0Fh or 07h for two, three or four bytes.
    // C3h A9h gives 3, then 3 << 6 | 29h = E9h.
    char32_t code = length == 1 ? uint8_t(text[0]) : uint8_t(text[0]) & (0x7F >> length);
    for (std::size_t i = 1; i < length; ++i) {
        if ((uint8_t(text[i]) & 0xC0) != 0x80) return std::nullopt;
        code = (code << 6) | (uint8_t(text[i]) & 0x3F);
    }
    used = length;
    return code;
}

}  // namespace

char32_t cp437_to_unicode(uint8_t code) {
    return CP437[code];
}

std::optional<uint8_t> unicode_to_cp437(char32_t character) {
    if (character < 0x80 && character >= 0x20 && character != 0x7F) return uint8_t(character);
    // Starting at entry 1 means code 0 is never returned.
    auto found = std::find(CP437.begin() + 1, CP437.end(), character);
    if (found == CP437.end()) return std::nullopt;
    return uint8_t(found - CP437.begin());
}

void append_utf8(std::string& out, char32_t c) {
    if (c < 0x80) {
        out += char(c);
    } else if (c < 0x800) {
        out += char(0xC0 | (c >> 6));
        out += char(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += char(0xE0 | (c >> 12));
        out += char(0x80 | ((c >> 6) & 0x3F));
        out += char(0x80 | (c & 0x3F));
    } else {
        out += char(0xF0 | (c >> 18));
        out += char(0x80 | ((c >> 12) & 0x3F));
        out += char(0x80 | ((c >> 6) & 0x3F));
        out += char(0x80 | (c & 0x3F));
    }
}

std::string utf8_to_cp437(std::string_view utf8) {
    std::string out;
    while (!utf8.empty()) {
        std::size_t used = 1;
        std::optional<char32_t> code = decode_front(utf8, used);
        std::optional<uint8_t> shown = code ? unicode_to_cp437(*code) : std::nullopt;
        out += shown ? char(*shown) : UNSHOWN;
        utf8.remove_prefix(used);
    }
    return out;
}

std::string cp437_to_utf8(std::string_view cp437) {
    std::string out;
    out.reserve(cp437.size());
    for (unsigned char code : cp437) append_utf8(out, code == 0 ? U' ' : CP437[code]);
    return out;
}

}  // namespace pc
