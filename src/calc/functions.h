// The scientific function keys: trigonometry in three angle units, the
// one-operand keys, the completion of the two-operand keys, polar/rectangular
// conversion, the angle-unit keys and Rand.
#pragma once

#include <optional>
#include <string_view>

#include "calc/keys.h"
#include "calc/state.h"

namespace calc {

// Results of the trigonometric keys for x in the current angle unit; nothing
// after a reported error.
long double trig_sin(long double x);
long double trig_cos(long double x);
std::optional<long double> trig_tan(long double x);
std::optional<long double> trig_cosec(long double x);
long double trig_sec(long double x);
std::optional<long double> trig_cot(long double x);
std::optional<long double> trig_asin(long double x);
std::optional<long double> trig_acos(long double x);
long double trig_atan(long double x);
std::optional<long double> trig_acosec(long double x);
std::optional<long double> trig_asec(long double x);
std::optional<long double> trig_acot(long double x);

// The factorial of the text's number; 0 after a reported error.
long double factorial_of_text(std::string_view text);

// The other keys that compute one result from the entry's value x; nothing after
// a reported error.
std::optional<long double> complement_of(long double x);  // NOT and ~: of the entry's bits
long double percent_of(long double x);
std::optional<long double> square_root_of(long double x);
long double square_of(long double x);
std::optional<long double> reciprocal_of(long double x);
long double random_up_to(long double x);  // Rand: the limit is the entry or asked for
std::optional<long double> natural_log_of(long double x);
long double e_power_of(long double x);
std::optional<long double> log_of(long double x);
long double ten_power_of(long double x);

// The tight operation on its first operand and the text of its second; nothing
// after an error.
std::optional<long double> complete_tight(Tight operation, long double first,
                                          std::string_view second);

void register_key(bool b);  // "a" (false) and "b" (true)
void to_polar();            // ►rΘ
void to_rectangular();      // ►xy
void drg_key(bool convert_entry);
void seed_random(unsigned seed);

}  // namespace calc
