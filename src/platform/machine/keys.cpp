/*
 * Turns scan codes, script names and characters into keystrokes through one table of physical
 * keys. Lookups return pointers into that constant table, and stroke_for picks one of a key's four
 * words from the shift state. Names lose their modifier prefixes first; a single character left
 * over is found by what it types, a longer name by the table's name column. Table order matters,
 * since each search takes the first match.
 */
#include "platform/machine/keys.h"

#include <algorithm>
#include <array>
#include <cctype>

namespace pc {

namespace {

// The key words of interrupt 16h function 00h: enhanced keys arrive in their
// compatible forms (grey PgDn as 5100h), and keystrokes that only function 10h
// reports (F11, F12, Alt+Esc, Ctrl+Up, Alt with the grey keys ...) are not stored (0).
// Alt with a keypad digit builds an Alt+keypad code instead of a key word (0 here).
// Ctrl+Ins is the one exception: it stores the 9200h of function 10h, since the
// calculator copies its display with it.
constexpr KeyDef KEYS[] = {
    // name        scan   e0     normal  shift   ctrl    alt
    {"Esc", 0x01, false, 0x011B, 0x011B, 0x011B, 0},
    {"1", 0x02, false, 0x0231, 0x0221, 0, 0x7800},
    {"2", 0x03, false, 0x0332, 0x0340, 0x0300, 0x7900},
    {"3", 0x04, false, 0x0433, 0x0423, 0, 0x7A00},
    {"4", 0x05, false, 0x0534, 0x0524, 0, 0x7B00},
    {"5", 0x06, false, 0x0635, 0x0625, 0, 0x7C00},
    {"6", 0x07, false, 0x0736, 0x075E, 0x071E, 0x7D00},
    {"7", 0x08, false, 0x0837, 0x0826, 0, 0x7E00},
    {"8", 0x09, false, 0x0938, 0x092A, 0, 0x7F00},
    {"9", 0x0A, false, 0x0A39, 0x0A28, 0, 0x8000},
    {"0", 0x0B, false, 0x0B30, 0x0B29, 0, 0x8100},
    {"-", 0x0C, false, 0x0C2D, 0x0C5F, 0x0C1F, 0x8200},
    {"=", 0x0D, false, 0x0D3D, 0x0D2B, 0, 0x8300},
    {"Backspace", 0x0E, false, 0x0E08, 0x0E08, 0x0E7F, 0},
    {"Tab", 0x0F, false, 0x0F09, 0x0F00, 0, 0},
    {"q", 0x10, false, 0x1071, 0x1051, 0x1011, 0x1000},
    {"w", 0x11, false, 0x1177, 0x1157, 0x1117, 0x1100},
    {"e", 0x12, false, 0x1265, 0x1245, 0x1205, 0x1200},
    {"r", 0x13, false, 0x1372, 0x1352, 0x1312, 0x1300},
    {"t", 0x14, false, 0x1474, 0x1454, 0x1414, 0x1400},
    {"y", 0x15, false, 0x1579, 0x1559, 0x1519, 0x1500},
    {"u", 0x16, false, 0x1675, 0x1655, 0x1615, 0x1600},
    {"i", 0x17, false, 0x1769, 0x1749, 0x1709, 0x1700},
    {"o", 0x18, false, 0x186F, 0x184F, 0x180F, 0x1800},
    {"p", 0x19, false, 0x1970, 0x1950, 0x1910, 0x1900},
    {"[", 0x1A, false, 0x1A5B, 0x1A7B, 0x1A1B, 0},
    {"]", 0x1B, false, 0x1B5D, 0x1B7D, 0x1B1D, 0},
    {"Enter", 0x1C, false, 0x1C0D, 0x1C0D, 0x1C0A, 0},
    {"LCtrl", 0x1D, false, 0, 0, 0, 0},
    {"a", 0x1E, false, 0x1E61, 0x1E41, 0x1E01, 0x1E00},
    {"s", 0x1F, false, 0x1F73, 0x1F53, 0x1F13, 0x1F00},
    {"d", 0x20, false, 0x2064, 0x2044, 0x2004, 0x2000},
    {"f", 0x21, false, 0x2166, 0x2146, 0x2106, 0x2100},
    {"g", 0x22, false, 0x2267, 0x2247, 0x2207, 0x2200},
    {"h", 0x23, false, 0x2368, 0x2348, 0x2308, 0x2300},
    {"j", 0x24, false, 0x246A, 0x244A, 0x240A, 0x2400},
    {"k", 0x25, false, 0x256B, 0x254B, 0x250B, 0x2500},
    {"l", 0x26, false, 0x266C, 0x264C, 0x260C, 0x2600},
    {";", 0x27, false, 0x273B, 0x273A, 0, 0},
    {"'", 0x28, false, 0x2827, 0x2822, 0, 0},
    {"`", 0x29, false, 0x2960, 0x297E, 0, 0},
    {"LShift", 0x2A, false, 0, 0, 0, 0},
    {"\\", 0x2B, false, 0x2B5C, 0x2B7C, 0x2B1C, 0},
    {"z", 0x2C, false, 0x2C7A, 0x2C5A, 0x2C1A, 0x2C00},
    {"x", 0x2D, false, 0x2D78, 0x2D58, 0x2D18, 0x2D00},
    {"c", 0x2E, false, 0x2E63, 0x2E43, 0x2E03, 0x2E00},
    {"v", 0x2F, false, 0x2F76, 0x2F56, 0x2F16, 0x2F00},
    {"b", 0x30, false, 0x3062, 0x3042, 0x3002, 0x3000},
    {"n", 0x31, false, 0x316E, 0x314E, 0x310E, 0x3100},
    {"m", 0x32, false, 0x326D, 0x324D, 0x320D, 0x3200},
    {",", 0x33, false, 0x332C, 0x333C, 0, 0},
    {".", 0x34, false, 0x342E, 0x343E, 0, 0},
    {"/", 0x35, false, 0x352F, 0x353F, 0, 0},
    {"RShift", 0x36, false, 0, 0, 0, 0},
    {"Pad*", 0x37, false, 0x372A, 0x372A, 0, 0},
    {"LAlt", 0x38, false, 0, 0, 0, 0},
    {"space", 0x39, false, 0x3920, 0x3920, 0x3920, 0x3920},
    {"CapsLock", 0x3A, false, 0, 0, 0, 0},
    {"F1", 0x3B, false, 0x3B00, 0x5400, 0x5E00, 0x6800},
    {"F2", 0x3C, false, 0x3C00, 0x5500, 0x5F00, 0x6900},
    {"F3", 0x3D, false, 0x3D00, 0x5600, 0x6000, 0x6A00},
    {"F4", 0x3E, false, 0x3E00, 0x5700, 0x6100, 0x6B00},
    {"F5", 0x3F, false, 0x3F00, 0x5800, 0x6200, 0x6C00},
    {"F6", 0x40, false, 0x4000, 0x5900, 0x6300, 0x6D00},
    {"F7", 0x41, false, 0x4100, 0x5A00, 0x6400, 0x6E00},
    {"F8", 0x42, false, 0x4200, 0x5B00, 0x6500, 0x6F00},
    {"F9", 0x43, false, 0x4300, 0x5C00, 0x6600, 0x7000},
    {"F10", 0x44, false, 0x4400, 0x5D00, 0x6700, 0x7100},
    {"NumLock", 0x45, false, 0, 0, 0, 0},
    {"ScrollLock", 0x46, false, 0, 0, 0, 0},
    // The keypad: navigation plain, digits with Shift (swapped under Num Lock).
    {"Pad7", 0x47, false, 0x4700, 0x4737, 0x7700, 0},
    {"Pad8", 0x48, false, 0x4800, 0x4838, 0, 0},
    {"Pad9", 0x49, false, 0x4900, 0x4939, 0x8400, 0},
    {"Pad-", 0x4A, false, 0x4A2D, 0x4A2D, 0, 0},
    {"Pad4", 0x4B, false, 0x4B00, 0x4B34, 0x7300, 0},
    {"Pad5", 0x4C, false, 0, 0x4C35, 0, 0},
    {"Pad6", 0x4D, false, 0x4D00, 0x4D36, 0x7400, 0},
    {"Pad+", 0x4E, false, 0x4E2B, 0x4E2B, 0, 0},
    {"Pad1", 0x4F, false, 0x4F00, 0x4F31, 0x7500, 0},
    {"Pad2", 0x50, false, 0x5000, 0x5032, 0, 0},
    {"Pad3", 0x51, false, 0x5100, 0x5133, 0x7600, 0},
    {"Pad0", 0x52, false, 0x5200, 0x5230, 0, 0},
    {"Pad.", 0x53, false, 0x5300, 0x532E, 0, 0},
    {"F11", 0x57, false, 0, 0, 0, 0},
    {"F12", 0x58, false, 0, 0, 0, 0},
    // Keys the enhanced keyboard sends behind the E0h prefix.
    {"PadEnter", 0x1C, true, 0x1C0D, 0x1C0D, 0x1C0A, 0},
    {"RCtrl", 0x1D, true, 0, 0, 0, 0},
    {"Pad/", 0x35, true, 0x352F, 0x352F, 0, 0},
    {"PrtSc", 0x37, true, 0, 0, 0x7200, 0},
    {"RAlt", 0x38, true, 0, 0, 0, 0},
    {"Break", 0x46, true, 0, 0, 0, 0},  // Ctrl+Pause; the BIOS break handler takes it
    {"Home", 0x47, true, 0x4700, 0x4700, 0x7700, 0},
    {"Up", 0x48, true, 0x4800, 0x4800, 0, 0},
    {"PgUp", 0x49, true, 0x4900, 0x4900, 0x8400, 0},
    {"Left", 0x4B, true, 0x4B00, 0x4B00, 0x7300, 0},
    {"Right", 0x4D, true, 0x4D00, 0x4D00, 0x7400, 0},
    {"End", 0x4F, true, 0x4F00, 0x4F00, 0x7500, 0},
    {"Down", 0x50, true, 0x5000, 0x5000, 0, 0},
    {"PgDn", 0x51, true, 0x5100, 0x5100, 0x7600, 0},
    {"Ins", 0x52, true, 0x5200, 0x5200, 0x9200, 0},
    {"Del", 0x53, true, 0x5300, 0x5300, 0, 0},
};

// The prefix includes its plus sign, so stripping it leaves just the rest of the name. "Shift+"
// stands for the left Shift key.
struct Modifier {
    std::string_view prefix;
    uint8_t flag;
};

constexpr Modifier MODIFIERS[] = {
    {"Ctrl+", SHIFT_CTRL}, {"Alt+", SHIFT_ALT}, {"Shift+", SHIFT_LEFT}};

// The length test keeps "space" out, which also starts with a lower-case letter.
bool is_letter_key(const KeyDef& key) {
    return key.name.size() == 1 && std::islower(static_cast<unsigned char>(key.name[0]));
}

// The E0h test leaves out PadEnter and Pad/, which Num Lock does not change. Pad*, Pad- and Pad+
// do pass, harmlessly, as their normal and shift words are equal.
bool is_keypad_key(const KeyDef& key) {
    return key.name.starts_with("Pad") && !key.e0;
}

// Compares without regard to case. The four-iterator std::equal also compares lengths, so "F1"
// does not match "F10"; the casts are needed because std::tolower is undefined for negative char
// values.
bool same_name(std::string_view a, std::string_view b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
        return std::tolower(static_cast<unsigned char>(x)) ==
               std::tolower(static_cast<unsigned char>(y));
    });
}

// Skips one-character names: case matters for those, and stroke_from_name resolves them through
// typing_of instead. An empty name matches nothing.
const KeyDef* key_by_name(std::string_view name) {
    for (const KeyDef& key : KEYS) {
        if (key.name.size() > 1 && same_name(key.name, name)) return &key;
    }
    return nullptr;
}

// The key that types a character and the shift state it needs.
struct Typing {
    const KeyDef* key = nullptr;
    uint8_t shift_flags = 0;
};

// Takes the first key in table order, and within a key plain before Shift before Ctrl. So 0Dh is
// Enter rather than Ctrl+M, 08h is Backspace rather than Ctrl+H, and "7" is the top-row key rather
// than Pad7 with Shift. Moving table rows can change these answers.
Typing typing_of(uint8_t character) {
    for (const KeyDef& key : KEYS) {
        // The test for a nonzero word skips combinations that store nothing. Without it character
        // 0 would match the empty Ctrl entry of "1"; with it the search reaches Ctrl+2, whose word
        // 0300h really carries character 0.
        if (key.normal && (key.normal & 0xFF) == character) return {&key, 0};
        if (key.shift && (key.shift & 0xFF) == character) return {&key, SHIFT_LEFT};
        if (key.ctrl && (key.ctrl & 0xFF) == character) return {&key, SHIFT_CTRL};
    }
    return {};
}

// Each lock inverts Shift for its own group of keys, so lock and Shift together cancel out. Pad7
// gives 4737h under Num Lock alone, and 4700h again when Shift is added.
bool shifted(const KeyDef& key, uint8_t flags) {
    bool shift = flags & (SHIFT_LEFT | SHIFT_RIGHT);
    if (is_letter_key(key) && (flags & SHIFT_CAPS_LOCK)) shift = !shift;
    if (is_keypad_key(key) && (flags & SHIFT_NUM_LOCK)) shift = !shift;
    return shift;
}

}  // namespace

// Both values are needed to tell keys apart: 47h is Pad7 without the prefix and Home with it.
const KeyDef* key_by_scan(uint8_t scan, bool e0) {
    for (const KeyDef& key : KEYS) {
        if (key.scan == scan && key.e0 == e0) return &key;
    }
    return nullptr;
}

const KeyDef* key_by_alt_word(uint16_t word) {
    // Zero marks an absent Alt word, so without this check the search would return Esc, the first
    // key that has none. Space has the same word in all four columns, so 3920h finds it even when
    // typed without Alt.
    if (word == 0) return nullptr;
    for (const KeyDef& key : KEYS) {
        if (key.alt == word) return &key;
    }
    return nullptr;
}

// Alt wins over Ctrl, and Ctrl over Shift and the locks. The word may be 0; the stroke still
// carries the scan code, so post_key can offer it to the keyboard intercept before dropping it.
KeyStroke stroke_for(const KeyDef& key, uint8_t shift_flags) {
    uint16_t word = key.normal;
    if (shift_flags & SHIFT_ALT) {
        word = key.alt;
    } else if (shift_flags & SHIFT_CTRL) {
        word = key.ctrl;
    } else if (shifted(key, shift_flags)) {
        word = key.shift;
    }
    return {word, key.scan, key.e0, shift_flags};
}

std::optional<KeyStroke> stroke_from_name(std::string_view name) {
    uint8_t flags = 0;
    // Repeats until a pass strips nothing, so the prefixes may come in any order: "Alt+Ctrl+Del"
    // loses "Alt+" in the first pass and "Ctrl+" in the second. Each further pass needs a shorter
    // name, which ends the loop.
    for (bool found = true; found && name.size() > 1;) {
        found = false;
        for (const Modifier& modifier : MODIFIERS) {
            // Something must remain behind the prefix. "Ctrl+" alone is therefore left whole,
            // matches no key and gives nothing.
            if (name.size() > modifier.prefix.size() &&
                same_name(name.substr(0, modifier.prefix.size()), modifier.prefix)) {
                flags |= modifier.flag;
                name.remove_prefix(modifier.prefix.size());
                found = true;
            }
        }
    }
    if (name.size() == 1) {
        uint8_t character = static_cast<uint8_t>(name[0]);
        // Without a modifier the letter's case decides Shift: "A" becomes 1E41h with the left
        // Shift flag set.
        if (flags == 0) return stroke_for_char(character);
        Typing typing = typing_of(character);
        if (!typing.key) return std::nullopt;
        // Ctrl+C and Alt+X name the letter key whatever the letter's case.
        if (!is_letter_key(*typing.key)) flags |= typing.shift_flags;
        // "Ctrl+C" gives 2E03h with the Ctrl flag only, while "Alt+!" keeps the Shift that "!"
        // needs and gives 7800h with both flags.
        return stroke_for(*typing.key, flags);
    }
    const KeyDef* key = key_by_name(name);
    if (!key) return std::nullopt;
    return stroke_for(*key, flags);
}

KeyStroke stroke_for_char(uint8_t character) {
    Typing typing = typing_of(character);
    // Character 0 is found as Ctrl+2, so the word built here is never 0 and post_key does not
    // discard it as a key without a word.
    if (!typing.key) return {character, 0, false, 0};
    return stroke_for(*typing.key, typing.shift_flags);
}

}  // namespace pc
