// What the calculator's state must always be between keys; a broken rule aborts.
#pragma once

#include <string>

#include "calc/state.h"
#include "fuzz_check.h"

// Reads calc::state without changing it and passes each rule to fuzz::check. The fuzz targets call
// it after a dispatched key or at a wait for input. A text of exactly TEXT_LIMIT characters still
// passes.
inline void check_calculator_state() {
    const calc::CalcState& s = calc::state;
    const auto fits = [](const std::string& text) { return text.size() <= calc::TEXT_LIMIT; };
    // Comes first because level is the index into s.levels in the last check.
    fuzz::check(s.level >= 0 && s.level <= calc::MAX_LEVEL, "level out of range");
    fuzz::check(fits(s.entry_text), "entry text too long");
    fuzz::check(fits(s.shown_text), "shown text too long");
    fuzz::check(fits(s.display), "display text too long");
    fuzz::check(!s.display.empty(), "display left empty");
    fuzz::check(fits(s.memory_m.text), "memory M too long");
    for (const auto& memory : s.memories) fuzz::check(fits(memory.text), "memory text too long");
    // Both must change together: level_start is true exactly while no operator is pending.
    fuzz::check(s.level_start == (s.pending_operator == calc::Operator::none),
                "level start disagrees");
    fuzz::check(s.number_base >= calc::BIN && s.number_base <= calc::HEX, "number base");
    fuzz::check(s.angle_mode >= calc::AngleUnit::deg && s.angle_mode <= calc::AngleUnit::grad,
                "angle mode");
    fuzz::check(s.display_format == calc::NO_FORMAT, "display format");
    fuzz::check(s.levels[s.level].held == calc::Tight::none, "held outside its parenthesis");
}
