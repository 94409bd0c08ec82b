#include "platform/machine/cp437.h"

#include <algorithm>
#include <array>

namespace pc {

namespace {

constexpr std::array<char32_t, 256> CP437 = {
#include "platform/machine/cp437_table.inc"
};

}  // namespace

char32_t cp437_to_unicode(uint8_t code) {
    return CP437[code];
}

std::optional<uint8_t> unicode_to_cp437(char32_t character) {
    if (character < 0x80 && character >= 0x20 && character != 0x7F) return uint8_t(character);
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

std::string cp437_to_utf8(std::string_view cp437) {
    std::string out;
    out.reserve(cp437.size());
    for (unsigned char code : cp437) append_utf8(out, code == 0 ? U' ' : CP437[code]);
    return out;
}

}  // namespace pc
