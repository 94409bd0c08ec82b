// Code page 437, the PC character set, to and from Unicode. Codes 01h-1Fh and 7Fh
// are the glyphs the PC shows for them (☺ ► ⌂ ...); code 0 is shown as a blank.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace pc {

char32_t cp437_to_unicode(uint8_t code);
// The CP437 code showing this character, if there is one.
std::optional<uint8_t> unicode_to_cp437(char32_t character);
// Each byte as its glyph in UTF-8 (code 0 as a blank).
std::string cp437_to_utf8(std::string_view cp437);
// UTF-8 text (a host file name) as the text screen shows it: a character that code
// page 437 lacks, and a broken sequence, is shown as "?".
std::string utf8_to_cp437(std::string_view utf8);
// Appends one character as UTF-8.
void append_utf8(std::string& out, char32_t character);

}  // namespace pc
