#include "calc/functions.h"

#include <cmath>

#include "calc/display.h"
#include "calc/errors.h"
#include "calc/maths.h"
#include "calc/numbers.h"

namespace calc {

namespace {

bool take_hyp() {
    const bool hyp = state.hyp_pending;
    state.hyp_pending = false;
    return hyp;
}

long double in_degrees(long double x) {
    switch (state.angle_mode) {
        case AngleUnit::rad:
            return x * DEG_PER_RAD;
        case AngleUnit::grad:
            return grads_to_degrees(x);
        default:
            return x;
    }
}

long double in_radians(long double x) {
    return state.angle_mode == AngleUnit::rad ? x : in_degrees(x) / DEG_PER_RAD;
}

long double from_radians(long double r) {
    switch (state.angle_mode) {
        case AngleUnit::rad:
            return r;
        case AngleUnit::grad:
            return degrees_to_grads(r * DEG_PER_RAD);
        default:
            return r * DEG_PER_RAD;
    }
}

// Tan is exactly 0 at whole multiples of half a turn in the current unit.
bool at_tangent_zero(long double x) {
    const long double period = state.angle_mode == AngleUnit::rad    ? PI_DOUBLE
                               : state.angle_mode == AngleUnit::grad ? 200
                                                                     : 180;
    return x - period * std::trunc(x / period) == 0;
}

std::optional<long double> checked(long double argument, std::string_view name,
                                   long double result) {
    if (!check_argument(argument, name)) return std::nullopt;
    return result;
}

std::optional<long double> root(long double radicand, std::string_view index_text) {
    const long double index = text_to_value(index_text);
    if (!check_argument(index, "/")) return std::nullopt;
    long double whole;
    const bool fractional = std::modf(index, &whole) != 0;
    const bool even = !fractional && value_to_int32(whole) % 2 == 0;
    if ((even || (fractional && radicand < 0)) && !check_argument(radicand, SQRT_NAME))
        return std::nullopt;
    return lib_pow(radicand, 1 / index);
}

// n! / divisor!, where a failed factorial gives 0 and so also the division error.
std::optional<long double> factorial_quotient(long double n, long double divisor) {
    if (!check_argument(divisor, "/")) return std::nullopt;
    return factorial_of_text(value_to_text(n)) / divisor;
}

std::optional<long double> permutations(long double n, std::string_view r_text) {
    const std::string rest = value_to_text(n - text_to_value(r_text));
    return factorial_quotient(n, factorial_of_text(rest));
}

std::optional<long double> combinations(long double n, std::string_view r_text) {
    const std::string rest = value_to_text(n - text_to_value(r_text));
    const long double r_factorial = factorial_of_text(r_text);
    return factorial_quotient(n, r_factorial * factorial_of_text(rest));
}

int32_t random15() {
    state.random_seed = state.random_seed * 1103515245u + 12345u;
    return static_cast<int32_t>((state.random_seed >> 16) & 0x7FFFu);
}

long double random_below() {
    int32_t n;
    if (!state.entry_text.empty()) {
        n = text_to_int32(state.entry_text);
    } else {
        show_message("Enter upper limit :                                        ");
        n = frontend().prompt_integer(284, 84);
    }
    const auto limit = static_cast<int16_t>(n);
    return random15() * limit / 32768;
}

std::optional<long double> complement() {
    return ~text_to_int32(state.entry_text);
}

}  // namespace

long double trig_sin(long double x) {
    return take_hyp() ? lib_sinh(x) : lib_sin(in_radians(x));
}
long double trig_cos(long double x) {
    return take_hyp() ? lib_cosh(x) : lib_cos(in_radians(x));
}

std::optional<long double> trig_tan(long double x) {
    if (take_hyp()) return lib_tanh(x);
    if (!check_argument(in_degrees(x), "Tan")) return std::nullopt;
    return at_tangent_zero(x) ? 0 : lib_tan(in_radians(x));
}

std::optional<long double> trig_cosec(long double x) {
    return checked(in_degrees(x), "Cosec", 1 / lib_sin(in_radians(x)));
}
long double trig_sec(long double x) {
    return 1 / lib_cos(in_radians(x));
}
std::optional<long double> trig_cot(long double x) {
    return checked(in_degrees(x), "Cot", 1 / lib_tan(in_radians(x)));
}
std::optional<long double> trig_asin(long double x) {
    return checked(x, "ASin", from_radians(lib_asin(x)));
}
std::optional<long double> trig_acos(long double x) {
    return checked(x, "ACos", from_radians(lib_acos(x)));
}
long double trig_atan(long double x) {
    return from_radians(lib_atan(x));
}
std::optional<long double> trig_acosec(long double x) {
    return checked(x, "ACosec", from_radians(lib_asin(1 / x)));
}
std::optional<long double> trig_asec(long double x) {
    return checked(x, "ASec", from_radians(lib_acos(1 / x)));
}
std::optional<long double> trig_acot(long double x) {
    return checked(x, "ACot", from_radians(lib_atan(1 / x)));
}

long double factorial_of_text(std::string_view text) {
    long double v = text_to_value(text);
    if (!check_argument(v, "n!")) return 0;
    long double result = 1;
    for (; v > 0; v -= 1) result = v * result;
    return result;
}

std::optional<long double> complement_of(long double) {
    return complement();
}
long double percent_of(long double x) {
    return x / 100;
}
std::optional<long double> square_root_of(long double x) {
    return checked(x, SQRT_NAME, std::sqrt(std::fabs(x)));
}
long double square_of(long double x) {
    return lib_pow(x, 2);
}
std::optional<long double> reciprocal_of(long double x) {
    return checked(x, "/", 1 / x);
}
long double random_up_to(long double) {
    return random_below();
}
std::optional<long double> natural_log_of(long double x) {
    return checked(x, "ln", lib_log(x));
}
long double e_power_of(long double x) {
    return exp_double(x);
}
std::optional<long double> log_of(long double x) {
    return checked(x, "log", lib_log10(x));
}
long double ten_power_of(long double x) {
    return lib_pow(10, x);
}

namespace {

std::optional<long double> tight_result(Tight operation, long double first,
                                        std::string_view second) {
    switch (operation) {
        case Tight::root:
            return root(first, second);
        case Tight::power:
            return lib_pow(first, text_to_value(second));
        case Tight::npr:
            return permutations(first, second);
        case Tight::ncr:
            return combinations(first, second);
        case Tight::exp:
            return lib_pow(10, text_to_value(second)) * first;
        default:
            return first;
    }
}

}  // namespace

std::optional<long double> complete_tight(Tight operation, long double first,
                                          std::string_view second) {
    // A factorial that fails inside nPr or nCr reports its error and goes on to
    // the division error; after any error the key stops.
    const unsigned errors = state.errors_reported;
    const auto result = tight_result(operation, first, second);
    if (state.errors_reported != errors) return std::nullopt;
    return result;
}

void register_key(bool b) {
    auto& s = state;
    long double& reg = b ? s.reg_b : s.reg_a;
    if (b ? s.b_ready : s.a_ready) {
        put_decimal_entry(value_to_text(reg));
        return;
    }
    convert_typed_digits();
    reg = entry_value();
    s.ab_entered = true;
    clear_entry();
}

void to_polar() {
    auto& s = state;
    if (!s.ab_entered) return;
    s.ab_entered = false;
    const long double r = lib_hypot(s.reg_a, s.reg_b);
    const long double theta = s.reg_a == 0 ? 0 : trig_atan(s.reg_b / s.reg_a);
    s.reg_a = r;
    s.reg_b = theta;
    s.a_ready = s.b_ready = true;
}

void to_rectangular() {
    auto& s = state;
    if (!s.ab_entered) return;
    s.ab_entered = false;
    const long double x = s.reg_a == 0 ? 0 : trig_cos(s.reg_b) * s.reg_a;
    const long double y = s.reg_a == 0 ? 0 : trig_sin(s.reg_b) * s.reg_a;
    s.reg_a = x;
    s.reg_b = y;
    s.a_ready = s.b_ready = true;
}

void drg_key(bool convert_entry) {
    auto& s = state;
    const AngleUnit from = s.angle_mode;
    s.angle_mode = from == AngleUnit::deg   ? AngleUnit::rad
                   : from == AngleUnit::rad ? AngleUnit::grad
                                            : AngleUnit::deg;
    if (convert_entry && !s.entry_text.empty() && s.entry_text != "0") {
        convert_typed_digits();
        const long double x = entry_value();
        const long double converted = from == AngleUnit::deg   ? x / DEG_PER_RAD
                                      : from == AngleUnit::rad ? degrees_to_grads(x * DEG_PER_RAD)
                                                               : grads_to_degrees(x);
        present_result(converted);
    }
    show_status(2);
}

void seed_random(unsigned seed) {
    state.random_seed = seed;
}

}  // namespace calc
