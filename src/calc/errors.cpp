#include "calc/errors.h"

#include <cmath>

#include "calc/display.h"
#include "calc/fractions.h"
#include "calc/maths.h"
#include "calc/numbers.h"
#include "calc/state.h"

namespace calc {

namespace {

enum class Verdict { next, accept, reject };

struct Outcome {
    Verdict verdict;
    std::string_view error;
};

constexpr Outcome NEXT{Verdict::next, {}};
constexpr Outcome ACCEPT{Verdict::accept, {}};

constexpr Outcome reject(std::string_view error) {
    return {Verdict::reject, error};
}

Outcome reject_when(bool condition, std::string_view error) {
    return condition ? reject(error) : NEXT;
}

struct Rule {
    std::string_view names[2];
    Outcome (*test)(long double v, std::string_view name);
};

// Tan and Cot are undefined at whole odd multiples of 90 degrees.
Outcome tangent_rule(long double v, std::string_view name) {
    if (name == "Cot" && v == 0) return reject(ERROR_TRIG_DIVISION);
    if (name == "Tan" && v == 0) return ACCEPT;
    long double whole;
    const long double fraction = std::modf(v, &whole);
    if (fraction != 0 && !(std::fabs(fraction) < WHOLE_TOLERANCE)) return ACCEPT;
    const int32_t degrees = value_to_int32(v);
    if (degrees % 90 != 0 || degrees % 180 == 0) return ACCEPT;
    return reject(ERROR_UNDEFINED);
}

Outcome factorial_rule(long double v, std::string_view) {
    long double whole;
    if (v > FACTORIAL_LIMIT) return reject(ERROR_OVERFLOW);
    if (std::modf(v, &whole) != 0) return reject(ERROR_FRACTION_FACTORIAL);
    return v < 0 ? reject(ERROR_NEGATIVE_FACTORIAL) : ACCEPT;
}

const Rule RULES[] = {
    {{"/", ""},
     [](long double v, std::string_view) { return reject_when(v == 0, ERROR_DIVISION); }},
    {{SQRT_NAME, ""},
     [](long double v, std::string_view) { return reject_when(v < 0, ERROR_SQRT); }},
    {{"ln", "log"},
     [](long double v, std::string_view) { return reject_when(v == 0, ERROR_ZERO_ARGUMENT); }},
    {{"Cosec", ""},
     [](long double v, std::string_view) { return v == 0 ? reject(ERROR_TRIG_DIVISION) : ACCEPT; }},
    {{"Tan", "Cot"}, tangent_rule},
    {{"ASin", "ACos"},
     [](long double v, std::string_view) {
         return reject_when(v > 1 || v < -1, ERROR_OUTSIDE_ONE);
     }},
    {{"ACosec", "ASec"},
     [](long double v, std::string_view) {
         return reject_when(v > -1 && v < 1, ERROR_INSIDE_ONE);
     }},
    {{"ACot", ""},
     [](long double v, std::string_view) { return reject_when(v == 0, ERROR_TRIG_DIVISION); }},
    {{"n!", ""}, factorial_rule},
};

bool names_match(const Rule& rule, std::string_view name) {
    return name == rule.names[0] || (!rule.names[1].empty() && name == rule.names[1]);
}

}  // namespace

bool check_argument(long double v, std::string_view name) {
    for (const Rule& rule : RULES) {
        if (!names_match(rule, name)) continue;
        const Outcome outcome = rule.test(v, name);
        if (outcome.verdict == Verdict::accept) return true;
        if (outcome.verdict == Verdict::reject) {
            report_error(outcome.error);
            return false;
        }
    }
    return true;
}

void report_error(std::string_view text) {
    ++state.errors_reported;
    show_message(text);
    reset_calculation();
    frontend().wait_for_clear();
    type_into_display("", false);
    show_level(0);  // the reset left every parenthesis
}

void reset_calculation() {
    auto& s = state;
    s.level = 0;
    s.levels.fill(Level{});
    s.pending_operator = Operator::none;
    s.level_start = true;
    s.tight_pending = Tight::none;
    s.saved_operand_text.assign(1, '0');
    s.entry_finished = false;
    s.point_typed = false;
    s.display_is_decimal = false;
    s.hyp_pending = false;
    s.ab_entered = s.a_ready = s.b_ready = false;
    clear_fractions();
    clear_entry();
}

}  // namespace calc
