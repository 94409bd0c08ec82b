// Feeds key codes to the calculator logic and checks, after every key, that the
// state stays within what the calculator allows. Byte b < 97 presses key b; a
// larger byte queues b - 97 as the answer of the next register or limit prompt
// (255 queues Esc). An odd first byte makes digits zero pixels wide, so only the
// text limit stops a long number.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <deque>
#include <string>
#include <string_view>

#include "calc/dispatch.h"
#include "calc/display.h"
#include "calc/state.h"

namespace {

std::deque<int32_t> prompt_answers;

int32_t answer_prompt(int, int) {
    if (prompt_answers.empty()) return -1;
    const int32_t answer = prompt_answers.front();
    prompt_answers.pop_front();
    return answer;
}

void fail(const char* what, int key) {
    std::fprintf(stderr, "calculator state broken after key %d: %s\n", key, what);
    std::abort();
}

bool text_fits(const std::string& text) {
    return text.size() <= calc::TEXT_LIMIT;
}

void check_invariants(int key) {
    const calc::CalcState& s = calc::state;
    if (s.level < 0 || s.level > calc::MAX_LEVEL) fail("level out of range", key);
    if (!text_fits(s.entry_text)) fail("entry text too long", key);
    if (!text_fits(s.shown_text)) fail("shown text too long", key);
    if (!text_fits(s.display)) fail("display text too long", key);
    if (s.display.empty()) fail("display left empty", key);
    if (!text_fits(s.memory_m.text)) fail("memory M too long", key);
    for (const auto& memory : s.memories)
        if (!text_fits(memory.text)) fail("memory text too long", key);
    if (s.level_start != (s.pending_operator == calc::Operator::none))
        fail("level start disagrees", key);
    if (s.number_base < calc::BIN || s.number_base > calc::HEX) fail("number base", key);
    if (s.angle_mode < calc::AngleUnit::deg || s.angle_mode > calc::AngleUnit::grad)
        fail("angle mode", key);
    if (s.display_format != calc::NO_FORMAT) fail("display format", key);
    if (s.levels[s.level].held != calc::Tight::none) fail("held outside its parenthesis", key);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    calc::state = calc::CalcState{};
    calc::use_headless_frontend();
    calc::frontend.prompt_integer = answer_prompt;
    if (size > 0 && data[0] % 2 == 1)
        calc::frontend.display_width = [](std::string_view) { return 0; };
    prompt_answers.clear();
    for (std::size_t i = 0; i < size; ++i) {
        const int byte = data[i];
        if (byte >= calc::KEY_COUNT) {
            prompt_answers.push_back(byte == 255 ? -1 : byte - calc::KEY_COUNT);
            continue;
        }
        calc::dispatch_key(calc::key_at(byte));
        check_invariants(byte);
    }
    return 0;
}
