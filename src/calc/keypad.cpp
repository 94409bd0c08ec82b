#include "calc/keypad.h"

#include <cctype>
#include <optional>

#include "calc/dispatch.h"
#include "calc/display.h"
#include "calc/entry.h"
#include "calc/evaluate.h"
#include "calc/fraction_keys.h"
#include "calc/functions.h"
#include "calc/memory.h"
#include "calc/state.h"

namespace calc {

namespace {

template <void (*Action)()>
void plain(Key) {
    Action();
}

template <Operator Op>
void binary(Key) {
    operator_key(Op);
}

template <Tight Operation>
void tight(Key) {
    tight_key(Operation);
}

template <int Base>
void base(Key) {
    base_key(Base);
}

template <bool B>
void register_ab(Key) {
    register_key(B);
}

template <bool ConvertEntry>
void drg(Key) {
    drg_key(ConvertEntry);
}

void type_digit(Key key) {
    digit_key(digit_of_key(key));
}

// A key that computes one result from the entry's value.
template <auto Function>
void one_result(Key) {
    convert_typed_digits();
    const std::optional<long double> result = Function(entry_value());
    if (!result) return;
    state.last_result = *result;
    present_result(*result);
}

// √, x² and 1/x act on the operand fraction in fraction mode.
template <auto Function>
void fraction_or_one_result(Key key) {
    if (!fraction_function_key(key)) one_result<Function>(key);
}

void factorial(Key) {
    convert_typed_digits();
    state.last_result = factorial_of_text(state.entry_text);
    present_result(state.last_result);
}

void hyp(Key) {
    state.hyp_pending = true;
}

}  // namespace

// clang-format off
const std::array<KeypadButton, KEY_COUNT> KEYPAD = {{
    {Key::ca, 30, 100, 60, 130, "CA", 0x5B, 'O', plain<clear_all>},
    {Key::off, 70, 100, 100, 130, "Off", 0x5B, 0, nullptr},
    {Key::hex_d, 30, 150, 60, 180, "D", 0x2B, 'D', type_digit},
    {Key::hex_e, 70, 150, 100, 180, "E", 0x2B, 'E', type_digit},
    {Key::hex_f, 110, 150, 140, 180, "F", 0x2B, 'F', type_digit},
    {Key::hex_a, 30, 190, 60, 220, "A", 0x2B, 'A', type_digit},
    {Key::hex_b, 70, 190, 100, 220, "B", 0x2B, 'B', type_digit},
    {Key::hex_c, 110, 190, 140, 220, "C", 0x2B, 'C', type_digit},
    {Key::digit_7, 30, 230, 60, 260, "7", 0x2B, '7', type_digit},
    {Key::digit_8, 70, 230, 100, 260, "8", 0x2B, '8', type_digit},
    {Key::digit_9, 110, 230, 140, 260, "9", 0x2B, '9', type_digit},
    {Key::digit_4, 30, 270, 60, 300, "4", 0x2B, '4', type_digit},
    {Key::digit_5, 70, 270, 100, 300, "5", 0x2B, '5', type_digit},
    {Key::digit_6, 110, 270, 140, 300, "6", 0x2B, '6', type_digit},
    {Key::digit_1, 30, 310, 60, 340, "1", 0x2B, '1', type_digit},
    {Key::digit_2, 70, 310, 100, 340, "2", 0x2B, '2', type_digit},
    {Key::digit_3, 110, 310, 140, 340, "3", 0x2B, '3', type_digit},
    {Key::digit_0, 30, 350, 60, 380, "0", 0x2B, '0', type_digit},
    {Key::change_sign, 70, 350, 100, 380, "\xF1", 0xCB, 0, plain<change_sign>},
    {Key::point, 110, 350, 140, 380, ".", 0x2B, '.', plain<point_key>},
    {Key::divide, 150, 150, 180, 180, "\xF6", 0xCB, '/', binary<Operator::divide>},
    {Key::multiply, 150, 190, 180, 220, "x", 0xCB, '*', binary<Operator::multiply>},
    {Key::subtract, 150, 230, 180, 260, "-", 0xCB, '-', binary<Operator::subtract>},
    {Key::add, 150, 270, 180, 300, "+", 0xCB, '+', binary<Operator::add>},
    {Key::store, 150, 310, 180, 340, "STO", 0x5B, 0, plain<store_key>},
    {Key::recall, 150, 350, 180, 380, "RCL", 0x5B, 0, plain<recall_key>},
    {Key::memory_store, 30, 390, 60, 420, "x\x10M", 0x5B, 0, plain<memory_store>},
    {Key::memory_recall, 70, 390, 100, 420, "RM", 0x5B, 0, plain<memory_recall>},
    {Key::memory_add, 110, 390, 140, 420, "M+", 0x5B, 0, plain<memory_add>},
    {Key::equals, 150, 390, 180, 420, "=", 0xCB, 0, plain<equals_key>},
    {Key::graphs, 30, 430, 100, 468, "GRAPHS", 0x3B, 'G', nullptr},
    {Key::sin, 200, 150, 260, 180, "Sin", 0xEB, 0, one_result<trig_sin>},
    {Key::cos, 270, 150, 330, 180, "Cos", 0xEB, 0, one_result<trig_cos>},
    {Key::tan, 340, 150, 400, 180, "Tan", 0xEB, 0, one_result<trig_tan>},
    {Key::cosec, 200, 190, 260, 220, "Cosec", 0xEB, 0, one_result<trig_cosec>},
    {Key::sec, 270, 190, 330, 220, "Sec", 0xEB, 0, one_result<trig_sec>},
    {Key::cot, 340, 190, 400, 220, "Cot", 0xEB, 0, one_result<trig_cot>},
    {Key::asin, 200, 230, 260, 260, "ASin", 0xEB, 0, one_result<trig_asin>},
    {Key::acos, 270, 230, 330, 260, "ACos", 0xEB, 0, one_result<trig_acos>},
    {Key::atan, 340, 230, 400, 260, "ATan", 0xEB, 0, one_result<trig_atan>},
    {Key::acosec, 200, 270, 260, 300, "ACosec", 0xEB, 0, one_result<trig_acosec>},
    {Key::asec, 270, 270, 330, 300, "ASec", 0xEB, 0, one_result<trig_asec>},
    {Key::acot, 340, 270, 400, 300, "ACot", 0xEB, 0, one_result<trig_acot>},
    {Key::logic_not, 195, 310, 245, 340, "NOT", 0xCB, 0, one_result<complement_of>},
    {Key::logic_and, 250, 310, 300, 340, "AND", 0xCB, 0, binary<Operator::logic_and>},
    {Key::logic_or, 305, 310, 355, 340, "OR", 0xCB, 0, binary<Operator::logic_or>},
    {Key::logic_xor, 360, 310, 410, 340, "XOR", 0xCB, 0, binary<Operator::logic_xor>},
    {Key::logic_xnor, 195, 350, 245, 380, "XNOR", 0xCB, 0, binary<Operator::logic_xnor>},
    {Key::logic_nand, 250, 350, 300, 380, "NAND", 0xCB, 0, binary<Operator::logic_nand>},
    {Key::logic_nor, 305, 350, 355, 380, "NOR", 0xCB, 0, binary<Operator::logic_nor>},
    {Key::complement, 360, 350, 410, 380, "~", 0xCB, '!', one_result<complement_of>},
    {Key::percent, 420, 150, 450, 180, "%", 0xCB, '%', one_result<percent_of>},
    {Key::square_root, 460, 150, 490, 180, "\xFB", 0xCB, 0, fraction_or_one_result<square_root_of>},
    {Key::root, 500, 150, 530, 180, "\xFC\xFB" "y", 0xCB, 0, tight<Tight::root>},
    {Key::factorial, 540, 150, 570, 180, "n!", 0xCB, 0, factorial},
    {Key::exchange, 580, 150, 628, 180, "x\x1Dy", 0xCB, 0, plain<exchange_key>},
    {Key::square, 420, 190, 450, 220, "x\xFD", 0xCB, 0, fraction_or_one_result<square_of>},
    {Key::power, 460, 190, 490, 220, "x\xFC", 0xCB, '^', tight<Tight::power>},
    {Key::reciprocal, 500, 190, 530, 220, "1/x", 0xCB, 0, fraction_or_one_result<reciprocal_of>},
    {Key::hyp, 540, 190, 570, 220, "hyp", 0xEB, 0, hyp},
    {Key::random, 580, 190, 628, 220, "Rand", 0xEB, 0, one_result<random_up_to>},
    {Key::ln, 420, 230, 450, 260, "ln", 0xCB, 0, one_result<natural_log_of>},
    {Key::e_power, 460, 230, 490, 260, "e\xFC", 0xCB, 0, one_result<e_power_of>},
    {Key::npr, 500, 230, 530, 260, "nPr", 0xCB, 0, tight<Tight::npr>},
    {Key::pi, 540, 230, 570, 260, "\xE3", 0xCB, 'P', plain<pi_key>},
    {Key::exp, 580, 230, 628, 260, "EXP", 0xCB, 0, tight<Tight::exp>},
    {Key::log, 420, 270, 450, 300, "log", 0xCB, 0, one_result<log_of>},
    {Key::ten_power, 460, 270, 490, 300, "10\xFC", 0xCB, 0, one_result<ten_power_of>},
    {Key::ncr, 500, 270, 530, 300, "nCr", 0xCB, 0, tight<Tight::ncr>},
    {Key::drg, 540, 270, 570, 300, "DRG", 0xCB, 0, drg<false>},
    {Key::drg_convert, 580, 270, 628, 300, "DRG\x10", 0xCB, 0, drg<true>},
    {Key::to_polar, 420, 310, 450, 340, "\x10r\xE9", 0xCB, 0, plain<to_polar>},
    {Key::to_rectangular, 460, 310, 490, 340, "\x10xy", 0xCB, 0, plain<to_rectangular>},
    {Key::open_parenthesis, 500, 310, 530, 340, "(", 0xCB, '(', plain<open_parenthesis>},
    {Key::close_parenthesis, 540, 310, 570, 340, ")", 0xCB, ')', plain<close_parenthesis>},
    {Key::backspace, 580, 310, 628, 340, "\x10", 0x3B, 0, plain<backspace_key>},
    {Key::fraction, 420, 350, 450, 380, "a\xAC", 0xCB, 0, plain<fraction_key>},
    {Key::decimal, 460, 350, 490, 380, "dec", 0xCB, 0, plain<decimal_key>},
    {Key::integer_part, 500, 350, 530, 380, "[x]", 0xCB, 0, nullptr},
    {Key::blank_79, 540, 350, 570, 380, "", 0xCB, 0, nullptr},
    {Key::blank_80, 580, 350, 628, 380, "", 0xCB, 0, nullptr},
    {Key::blank_81, 420, 390, 450, 420, "", 0xCB, 0, nullptr},
    {Key::blank_82, 460, 390, 490, 420, "", 0xCB, 0, nullptr},
    {Key::blank_83, 500, 390, 530, 420, "", 0xCB, 0, nullptr},
    {Key::blank_84, 540, 390, 570, 420, "", 0xCB, 0, nullptr},
    {Key::constants, 580, 390, 628, 420, "CNST", 0x3B, 'K', nullptr},
    {Key::bin, 420, 430, 450, 460, "BIN", 0x3B, 0, base<BIN>},
    {Key::oct, 460, 430, 490, 460, "OCT", 0x3B, 0, base<OCT>},
    {Key::dec, 500, 430, 530, 460, "DEC", 0x3B, 0, base<DEC>},
    {Key::hex, 540, 430, 570, 460, "HEX", 0x3B, 0, base<HEX>},
    {Key::mode, 580, 430, 628, 460, "MODE", 0x3B, 'M', nullptr},
    {Key::register_a, 195, 390, 225, 420, "a", 0x3B, 0, register_ab<false>},
    {Key::register_b, 235, 390, 265, 420, "b", 0x3B, 0, register_ab<true>},
    {Key::physics, 110, 430, 180, 468, "PHYSICS", 0x3B, 'T', nullptr},
    {Key::shl, 275, 390, 305, 420, "SHL", 0xCB, '<', binary<Operator::shl>},
    {Key::shr, 315, 390, 345, 420, "SHR", 0xCB, '>', binary<Operator::shr>},
    {Key::formulae, 190, 430, 270, 468, "FORMULAE", 0x3B, 'R', nullptr},
}};
// clang-format on

const KeypadButton& keypad_button(Key key) {
    return KEYPAD[key_index(key)];
}

Key key_for_character(char c) {
    const char upper = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    for (const KeypadButton& button : KEYPAD) {
        if (button.letter != 0 && button.letter == upper) return button.key;
    }
    return Key::no_meaning;
}

}  // namespace calc
