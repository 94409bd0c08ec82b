// The enhanced PC keyboard: every physical key with its set-1 scan code and the key
// words the BIOS puts in its buffer, plain and with Shift, Ctrl or Alt. Backends and
// the script reader turn what they receive into KeyStrokes through this table.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "platform/machine/machine.h"

namespace pc {

struct KeyDef {
    std::string_view name;  // as a script names it: "a", "7", "space", "Enter", "F1", "PgDn"
    uint8_t scan;           // set-1 make code
    bool e0;                // an enhanced-keyboard key sent with the E0h prefix
    uint16_t normal, shift, ctrl, alt;  // key words; 0 where the BIOS stores none
};

// The physical key with this scan code (and prefix), or null.
const KeyDef* key_by_scan(uint8_t scan, bool e0);
// The physical key whose Alt combination gives this key word (Alt+S 1F00h, Alt+1
// 7800h), or null; the BIOS gives it the same word whatever Shift does.
const KeyDef* key_by_alt_word(uint16_t word);
// The keystroke a physical key gives under a shift state (Caps Lock and Num Lock
// included), as a US-layout BIOS builds it.
KeyStroke stroke_for(const KeyDef& key, uint8_t shift_flags);
// A script key name: a character ("a", "A", "+", "space") or a key name, optionally
// behind any of "Ctrl+", "Alt+", "Shift+" ("Ctrl+C", "Alt+X", "Ctrl+Break",
// "Alt+PgDn"). Nothing for an unknown name.
std::optional<KeyStroke> stroke_from_name(std::string_view name);
// The keystroke that types one CP437 character on a US keyboard; characters no key
// types (codes 80h-FFh, most controls) get scan code 0 and the character alone, as the
// BIOS stores Alt+keypad entries.
KeyStroke stroke_for_char(uint8_t character);

}  // namespace pc
