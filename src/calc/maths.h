// The 80-bit maths library as the calculator uses it, and its constants.
//
// Library rule: every domain, singularity, overflow or total-loss-of-precision
// error of an 80-bit function gives 0 without a message (ln -1, (-8)^(1/3),
// 0^0, 0^-1, sinh 20000, sin 2^63 ...). Underflow is no error. Arithmetic
// outside the library follows IEEE with all exceptions masked.
#pragma once

namespace calc {

inline constexpr long double PI_DOUBLE = 3.141592653589793;  // the double value, widened
inline constexpr long double DEG_PER_RAD = 180.0L / PI_DOUBLE;
inline constexpr long double WHOLE_TOLERANCE = 1e-16;  // the double value, widened
inline constexpr long double FACTORIAL_LIMIT = 1754;

long double grads_to_degrees(long double g);  // 90 / (100 / g): 0 maps to 0
long double degrees_to_grads(long double d);  // 100 / (90 / d)

long double lib_pow(long double base, long double exponent);
long double lib_sin(long double radians);
long double lib_cos(long double radians);
long double lib_tan(long double radians);
long double lib_asin(long double x);
long double lib_acos(long double x);
long double lib_atan(long double x);
long double lib_sinh(long double x);
long double lib_cosh(long double x);
long double lib_tanh(long double x);
long double lib_log(long double x);
long double lib_log10(long double x);
long double lib_hypot(long double x, long double y);

// e to the power x in double precision (the eⁿ key): x is rounded to a double;
// x of 709.7822265625 or more gives the largest double, -708.39599609375 or less 0.
long double exp_double(long double x);

}  // namespace calc
