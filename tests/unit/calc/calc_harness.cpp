#include "unit/calc/calc_harness.h"

#include <gtest/gtest.h>

#include <map>
#include <sstream>

#include "calc/dispatch.h"
#include "calc/display.h"
#include "calc/state.h"

namespace calc_test {

Recording recording;

namespace {

using calc::Key;

const std::map<std::string, Key, std::less<>> NAMED_KEYS = {
    {"CA", Key::ca},
    {"Off", Key::off},
    {"+/-", Key::change_sign},
    {"/", Key::divide},
    {"x", Key::multiply},
    {"-", Key::subtract},
    {"+", Key::add},
    {"STO", Key::store},
    {"RCL", Key::recall},
    {"x>M", Key::memory_store},
    {"RM", Key::memory_recall},
    {"M+", Key::memory_add},
    {"=", Key::equals},
    {"Sin", Key::sin},
    {"Cos", Key::cos},
    {"Tan", Key::tan},
    {"Cosec", Key::cosec},
    {"Sec", Key::sec},
    {"Cot", Key::cot},
    {"ASin", Key::asin},
    {"ACos", Key::acos},
    {"ATan", Key::atan},
    {"ACosec", Key::acosec},
    {"ASec", Key::asec},
    {"ACot", Key::acot},
    {"NOT", Key::logic_not},
    {"AND", Key::logic_and},
    {"OR", Key::logic_or},
    {"XOR", Key::logic_xor},
    {"XNOR", Key::logic_xnor},
    {"NAND", Key::logic_nand},
    {"NOR", Key::logic_nor},
    {"~", Key::complement},
    {"%", Key::percent},
    {"sqrt", Key::square_root},
    {"root", Key::root},
    {"n!", Key::factorial},
    {"x<>y", Key::exchange},
    {"x2", Key::square},
    {"x^n", Key::power},
    {"1/x", Key::reciprocal},
    {"hyp", Key::hyp},
    {"Rand", Key::random},
    {"ln", Key::ln},
    {"e^n", Key::e_power},
    {"nPr", Key::npr},
    {"pi", Key::pi},
    {"EXP", Key::exp},
    {"log", Key::log},
    {"10^n", Key::ten_power},
    {"nCr", Key::ncr},
    {"DRG", Key::drg},
    {"DRG>", Key::drg_convert},
    {">rT", Key::to_polar},
    {">xy", Key::to_rectangular},
    {"(", Key::open_parenthesis},
    {")", Key::close_parenthesis},
    {"<", Key::backspace},
    {"[x]", Key::integer_part},
    {"BIN", Key::bin},
    {"OCT", Key::oct},
    {"DEC", Key::dec},
    {"HEX", Key::hex},
    {"a", Key::register_a},
    {"b", Key::register_b},
    {"SHL", Key::shl},
    {"SHR", Key::shr},
};

Key key_of_character(char c) {
    if (c == '.') return Key::point;
    for (int index = calc::key_index(Key::hex_d); index <= calc::key_index(Key::digit_0); ++index)
        if (calc::digit_of_key(calc::key_at(index)) == c) return calc::key_at(index);
    ADD_FAILURE() << "no key types '" << c << "'";
    return Key::no_meaning;
}

void record_display(std::string_view text) {
    if (text.substr(0, 6) == "ERROR ") recording.errors.emplace_back(text);
}
void record_level(int level) {
    recording.last_level_shown = level;
}
void no_status(int) {}
int ten_pixels(std::string_view text) {
    return static_cast<int>(text.size()) * 10;
}
void count_beep(int, int) {
    ++recording.beeps;
}
void count_clear() {
    ++recording.clears_awaited;
}
int32_t answer_prompt(int, int) {
    if (recording.prompt_answers.empty()) return -1;
    const int32_t answer = recording.prompt_answers.front();
    recording.prompt_answers.pop_front();
    return answer;
}

int32_t answer_of(const std::string& token) {
    return token == "#esc" ? -1 : std::stoi(token.substr(1));
}

}  // namespace

void fresh_calculator() {
    calc::state = calc::CalcState{};
    recording = Recording{};
    calc::use_frontend({record_display, record_level, no_status, ten_pixels, count_beep,
                        count_clear, answer_prompt});
}

void press(std::string_view keys) {
    std::istringstream stream{std::string(keys)};
    std::vector<std::string> tokens;
    for (std::string token; stream >> token;) tokens.push_back(token);
    for (std::size_t i = 0; i < tokens.size(); ++i) {
        const std::string& token = tokens[i];
        if (token[0] == '#') continue;  // answers the prompt of the key before it
        if (i + 1 < tokens.size() && tokens[i + 1][0] == '#')
            recording.prompt_answers.push_back(answer_of(tokens[i + 1]));
        if (const auto named = NAMED_KEYS.find(token); named != NAMED_KEYS.end()) {
            calc::dispatch_key(named->second);
        } else {
            for (char c : token) calc::dispatch_key(key_of_character(c));
        }
    }
}

std::string display() {
    return calc::state.display;
}

std::string errors_text() {
    std::string joined;
    for (const auto& error : recording.errors) joined += (joined.empty() ? "" : " | ") + error;
    return joined;
}

}  // namespace calc_test
