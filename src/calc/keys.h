// The 97 keys of the calculator's keypad by name, numbered as the keypad table
// lists them, and what else a keyboard key or the mouse may mean to the keypad.
#pragma once

#include <cstdint>

namespace calc {

enum class Key : int16_t {
    // Not keypad keys: the right button, a key with no meaning, F1.
    right_button = -1,
    no_meaning = -2,
    help = -3,

    ca = 0,
    off,
    hex_d,
    hex_e,
    hex_f,
    hex_a,
    hex_b,
    hex_c,
    digit_7,
    digit_8,
    digit_9,
    digit_4,
    digit_5,
    digit_6,
    digit_1,
    digit_2,
    digit_3,
    digit_0,
    change_sign,  // ±
    point,
    divide,
    multiply,
    subtract,
    add,
    store,          // STO
    recall,         // RCL
    memory_store,   // x►M
    memory_recall,  // RM
    memory_add,     // M+
    equals,
    graphs,
    sin,
    cos,
    tan,
    cosec,
    sec,
    cot,
    asin,
    acos,
    atan,
    acosec,
    asec,
    acot,
    logic_not,
    logic_and,
    logic_or,
    logic_xor,
    logic_xnor,
    logic_nand,
    logic_nor,
    complement,  // ~
    percent,
    square_root,
    root,       // ⁿ√y
    factorial,  // n!
    exchange,   // x↔y
    square,     // x²
    power,      // xⁿ
    reciprocal,
    hyp,
    random,  // Rand
    ln,
    e_power,  // eⁿ
    npr,
    pi,
    exp,  // EXP
    log,
    ten_power,  // 10ⁿ
    ncr,
    drg,
    drg_convert,     // DRG►
    to_polar,        // ►rΘ
    to_rectangular,  // ►xy
    open_parenthesis,
    close_parenthesis,
    backspace,
    fraction,      // a¼
    decimal,       // dec
    integer_part,  // [x], which does nothing
    blank_79,
    blank_80,
    blank_81,
    blank_82,
    blank_83,
    blank_84,
    constants,  // CNST
    bin,
    oct,
    dec,
    hex,
    mode,
    register_a,
    register_b,
    physics,
    shl,
    shr,
    formulae,
};

inline constexpr int KEY_COUNT = 97;

static_assert(static_cast<int>(Key::formulae) == KEY_COUNT - 1);

// The key's row in the keypad table.
constexpr int key_index(Key key) {
    return static_cast<int>(key);
}
constexpr bool is_keypad_key(Key key) {
    return key_index(key) >= 0 && key_index(key) < KEY_COUNT;
}
// Keys counted from a first one: digits, bases.
constexpr Key key_at(int index) {
    return static_cast<Key>(index);
}

}  // namespace calc
