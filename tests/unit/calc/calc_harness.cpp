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

const std::map<std::string, int, std::less<>> NAMED_KEYS = {
    {"CA", 0},    {"Off", 1},   {"+/-", 18},  {"/", 20},    {"x", 21},      {"-", 22},
    {"+", 23},    {"STO", 24},  {"RCL", 25},  {"x>M", 26},  {"RM", 27},     {"M+", 28},
    {"=", 29},    {"Sin", 31},  {"Cos", 32},  {"Tan", 33},  {"Cosec", 34},  {"Sec", 35},
    {"Cot", 36},  {"ASin", 37}, {"ACos", 38}, {"ATan", 39}, {"ACosec", 40}, {"ASec", 41},
    {"ACot", 42}, {"NOT", 43},  {"AND", 44},  {"OR", 45},   {"XOR", 46},    {"XNOR", 47},
    {"NAND", 48}, {"NOR", 49},  {"~", 50},    {"%", 51},    {"sqrt", 52},   {"root", 53},
    {"n!", 54},   {"x<>y", 55}, {"x2", 56},   {"x^n", 57},  {"1/x", 58},    {"hyp", 59},
    {"Rand", 60}, {"ln", 61},   {"e^n", 62},  {"nPr", 63},  {"pi", 64},     {"EXP", 65},
    {"log", 66},  {"10^n", 67}, {"nCr", 68},  {"DRG", 69},  {"DRG>", 70},   {">rT", 71},
    {">xy", 72},  {"(", 73},    {")", 74},    {"<", 75},    {"[x]", 78},    {"BIN", 86},
    {"OCT", 87},  {"DEC", 88},  {"HEX", 89},  {"a", 91},    {"b", 92},      {"SHL", 94},
    {"SHR", 95},
};

int key_of_character(char c) {
    if (c == '.') return 19;
    for (int code = 2; code <= 17; ++code)
        if (calc::digit_of_key(code) == c) return code;
    ADD_FAILURE() << "no key types '" << c << "'";
    return -1;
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
    calc::frontend = {record_display, record_level, no_status,    ten_pixels,
                      count_beep,     count_clear,  answer_prompt};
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
