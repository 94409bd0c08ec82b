// Feeds key codes to the calculator logic and checks, after every key, that the
// state stays within what the calculator allows. Byte b < 97 presses key b; a
// larger byte queues b - 97 as the answer of the next register or limit prompt
// (255 queues Esc). An odd first byte makes digits zero pixels wide, so only the
// text limit stops a long number.
#include <cstdint>
#include <deque>
#include <string>
#include <string_view>

#include "calc/dispatch.h"
#include "calc/display.h"
#include "calc/state.h"
#include "calc_invariants.h"

namespace {

std::deque<int32_t> prompt_answers;

int32_t answer_prompt(int, int) {
    if (prompt_answers.empty()) return -1;
    const int32_t answer = prompt_answers.front();
    prompt_answers.pop_front();
    return answer;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    calc::state = calc::CalcState{};
    calc::use_headless_frontend();
    calc::Frontend headless = calc::frontend();
    headless.prompt_integer = answer_prompt;
    if (size > 0 && data[0] % 2 == 1) headless.display_width = [](std::string_view) { return 0; };
    calc::use_frontend(headless);
    prompt_answers.clear();
    for (std::size_t i = 0; i < size; ++i) {
        const int byte = data[i];
        if (byte >= calc::KEY_COUNT) {
            prompt_answers.push_back(byte == 255 ? -1 : byte - calc::KEY_COUNT);
            continue;
        }
        calc::dispatch_key(calc::key_at(byte));
        check_calculator_state();
    }
    return 0;
}
