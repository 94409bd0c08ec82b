// The calculator's global state: entry and display, evaluation levels, the
// function registers and the memories. Every calculator module works on it.
#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace calc {

inline constexpr int MAX_LEVEL = 99;
// Entry, shown and memory texts never grow beyond this many characters.
inline constexpr std::size_t TEXT_LIMIT = 99;

enum NumberBase : int16_t { BIN = 0, OCT = 1, DEC = 2, HEX = 3 };
enum AngleMode : int16_t { DEG = 4, RAD = 5, GRAD = 6 };
// The display format is never changed from this, so no format is highlighted.
inline constexpr int16_t NO_FORMAT = 10;

enum Operator : int {
    NONE = 0,
    ADD = 1,
    SUBTRACT = 2,
    MULTIPLY = 3,
    DIVIDE = 4,
    AND = 5,
    OR = 6,
    XOR = 7,
    XNOR = 8,
    NAND = 9,
    NOR = 10,
    SHL = 12,
    SHR = 13,
};

// The tightest-binding operations waiting for their second operand. A new one
// completes the waiting one first, so at most one waits per level.
enum class Tight : uint8_t { none, root, power, npr, ncr, exp };

// An additive or logic operation put aside while a x / ÷ chain runs.
struct Deferral {
    long double operand = 0;
    int op = NONE;
    bool active = false;
};

struct Level {
    long double accumulator = 0;
    int opening_operator = NONE;  // pending when "(" opened the next level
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

struct CalcState {
    // Entry and display.
    std::string entry_text;
    std::string shown_text;
    bool entry_finished = false;
    bool point_typed = false;
    int16_t number_base = DEC;
    bool display_is_decimal = false;
    int16_t angle_mode = DEG;
    int16_t display_format = NO_FORMAT;
    long double last_result = 0;
    std::string display = "0";  // what the display panel shows now

    // Evaluation.
    int level = 0;
    std::array<Level, MAX_LEVEL + 1> levels{};
    int pending_operator = NONE;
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

    Level& current() { return levels[level]; }
};

extern CalcState state;

}  // namespace calc
