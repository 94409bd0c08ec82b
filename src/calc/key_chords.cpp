#include "calc/key_chords.h"

namespace calc {

// Mostly the key's initial; a reciprocal trigonometric key sits beside its function
// on the keyboard (A by S, V by C, Y by T), XOR beside X, and Shift gives the inverse
// or the companion key. A base goes with the last digit of its number.
const std::array<KeyChord, CHORD_COUNT> KEY_CHORDS = {{
    {'S', false, Key::sin},           {'C', false, Key::cos},
    {'T', false, Key::tan},           {'A', false, Key::cosec},
    {'V', false, Key::sec},           {'Y', false, Key::cot},
    {'S', true, Key::asin},           {'C', true, Key::acos},
    {'T', true, Key::atan},           {'A', true, Key::acosec},
    {'V', true, Key::asec},           {'Y', true, Key::acot},
    {'H', false, Key::hyp},           {'D', false, Key::drg},
    {'D', true, Key::drg_convert},    {'J', false, Key::to_polar},
    {'J', true, Key::to_rectangular}, {'K', false, Key::register_a},
    {'K', true, Key::register_b},     {'L', false, Key::ln},
    {'L', true, Key::e_power},        {'G', false, Key::log},
    {'G', true, Key::ten_power},      {'Q', false, Key::square_root},
    {'Q', true, Key::root},           {'W', false, Key::square},
    {'P', false, Key::power},         {'P', true, Key::npr},
    {'N', false, Key::factorial},     {'N', true, Key::ncr},
    {'I', false, Key::reciprocal},    {'E', false, Key::exp},
    {'E', true, Key::exchange},       {'U', false, Key::random},
    {'-', false, Key::change_sign},   {'M', false, Key::store},
    {'R', false, Key::recall},        {'M', true, Key::memory_store},
    {'R', true, Key::memory_recall},  {'=', false, Key::memory_add},
    {'F', false, Key::fraction},      {'F', true, Key::decimal},
    {'1', false, Key::logic_not},     {'B', false, Key::logic_and},
    {'O', false, Key::logic_or},      {'Z', false, Key::logic_xor},
    {'B', true, Key::logic_nand},     {'O', true, Key::logic_nor},
    {'Z', true, Key::logic_xnor},     {'2', false, Key::bin},
    {'8', false, Key::oct},           {'0', false, Key::dec},
    {'6', false, Key::hex},
}};

Key key_for_chord(char key_top, bool shift) {
    for (const KeyChord& chord : KEY_CHORDS) {
        if (chord.key_top == key_top && chord.shift == shift) return chord.key;
    }
    return Key::no_meaning;
}

std::string chord_name(const KeyChord& chord) {
    return std::string(chord.shift ? "Alt+Shift+" : "Alt+") + chord.key_top;
}

}  // namespace calc
