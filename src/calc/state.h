// The calculator's global state: entry and display, evaluation levels, the
// function registers and the memories. Every calculator module works on it.
#pragma once

#include <array>
#include <cstdint>
#include <deque>
#include <string>

#include "calc/fractions.h"
#include "calc/keys.h"

namespace calc {

inline constexpr int MAX_LEVEL = 99;
// Entry, shown and memory texts never grow beyond this many characters.
inline constexpr std::size_t TEXT_LIMIT = 99;

enum NumberBase : int16_t { BIN = 0, OCT = 1, DEC = 2, HEX = 3 };
enum class AngleUnit : int16_t { deg = 4, rad = 5, grad = 6 };
// The display format is never changed from this, so no format is highlighted.
inline constexpr int16_t NO_FORMAT = 10;

// The operations of the binary keys: arithmetic first, then the 32-bit logic ones.
enum class Operator : int8_t {
    none = 0,
    add = 1,
    subtract = 2,
    multiply = 3,
    divide = 4,
    logic_and = 5,
    logic_or = 6,
    logic_xor = 7,
    logic_xnor = 8,
    logic_nand = 9,
    logic_nor = 10,
    shl = 12,
    shr = 13,
};

// The tightest-binding operations waiting for their second operand. A new one
// completes the waiting one first, so at most one waits per level.
enum class Tight : uint8_t { none, root, power, npr, ncr, exp };

// An additive or logic operation put aside while a x / ÷ chain runs.
struct Deferral {
    long double operand = 0;
    Operator op = Operator::none;
    bool active = false;
};

struct Level {
    long double accumulator = 0;
    Operator opening_operator = Operator::none;  // pending when "(" opened the next level
    Deferral deferred;
    // A tight operation waiting for the parenthesis opened right after it,
    // with its first operand.
    Tight held = Tight::none;
    long double held_operand = 0;
    // In fraction mode, the running fraction put aside while the parenthesis
    // opened from this level is worked out.
    int32_t fraction_num = 0;
    int32_t fraction_den = 0;
};

struct Register {
    std::string text;
    bool in_use = false;
};

// The selector keypad: what is typed on it and what its ENTER confirmed last.
struct Selector {
    int16_t chosen_number = 0;
    std::string entry;         // the digits typed so far
    std::string display_copy;  // what its display shows of them
};

struct CalcState {
    // Entry and display.
    std::string entry_text;
    std::string shown_text;
    bool entry_finished = false;
    bool point_typed = false;
    int16_t number_base = DEC;
    bool display_is_decimal = false;
    AngleUnit angle_mode = AngleUnit::deg;
    int16_t display_format = NO_FORMAT;
    long double last_result = 0;
    std::string display = "0";  // what the display panel shows now

    // Evaluation.
    int level = 0;
    std::array<Level, MAX_LEVEL + 1> levels{};
    Operator pending_operator = Operator::none;
    bool level_start = true;
    Tight tight_pending = Tight::none;
    std::string saved_operand_text = "0";
    unsigned errors_reported = 0;  // counts every error shown

    // Functions.
    bool hyp_pending = false;
    long double reg_a = 0;
    long double reg_b = 0;
    bool ab_entered = false;
    bool a_ready = false;
    bool b_ready = false;
    uint32_t random_seed = 1;

    // Memories.
    std::array<Register, 100> memories{};
    Register memory_m;

    // Fractions.
    FractionRecord fraction_record;
    // Set by the a¼ key until the all-clear: the arithmetic keys and √, x², 1/x, "dec"
    // work on the fraction record.
    bool fraction_mode = false;
    // Set by the a¼ key while its denominator is being typed.
    bool fraction_entry_pending = false;

    // Keys typed from the clipboard, waiting to be read.
    std::deque<Key> typed_ahead;
    Selector selector;

    Level& current() { return levels[level]; }
};

extern CalcState state;

}  // namespace calc
