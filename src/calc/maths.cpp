#include "calc/maths.h"

#include <cfenv>
#include <cfloat>
#include <cmath>

namespace calc {

namespace {

constexpr int LIBRARY_ERRORS = FE_INVALID | FE_DIVBYZERO | FE_OVERFLOW;
constexpr int DOMAIN_ERRORS = FE_INVALID | FE_DIVBYZERO;
// Beyond this magnitude the 80-bit sine, cosine and tangent lose all precision.
constexpr long double TRIG_LIMIT = 9223372036854775808.0L;  // 2^63

// The one place that applies the library rule: the call's error flags decide.
// The power function raises its overflow flag for huge bases even when the
// result it returns is finite and right, so only an infinite result overflows.
template <typename Call>
long double guarded(Call call) {
    std::feclearexcept(LIBRARY_ERRORS);
    const long double result = call();
    if (std::fetestexcept(DOMAIN_ERRORS)) return 0;
    if (std::fetestexcept(FE_OVERFLOW) && !std::isfinite(result)) return 0;
    return result;
}

long double guarded_trig(long double (*function)(long double), long double radians) {
    if (std::fabs(radians) >= TRIG_LIMIT) return 0;
    return guarded([&] { return function(radians); });
}

}  // namespace

long double grads_to_degrees(long double g) {
    return 90 / (100 / g);
}
long double degrees_to_grads(long double d) {
    return 100 / (90 / d);
}

long double lib_pow(long double base, long double exponent) {
    // 0 to the power 0 or below is a domain error of the library.
    if (base == 0 && exponent <= 0) return 0;
    return guarded([&] { return powl(base, exponent); });
}

long double lib_sin(long double radians) {
    return guarded_trig(sinl, radians);
}
long double lib_cos(long double radians) {
    return guarded_trig(cosl, radians);
}
long double lib_tan(long double radians) {
    return guarded_trig(tanl, radians);
}
long double lib_asin(long double x) {
    return guarded([&] { return asinl(x); });
}
long double lib_acos(long double x) {
    return guarded([&] { return acosl(x); });
}
long double lib_atan(long double x) {
    return guarded([&] { return atanl(x); });
}
long double lib_sinh(long double x) {
    return guarded([&] { return sinhl(x); });
}
long double lib_cosh(long double x) {
    return guarded([&] { return coshl(x); });
}
long double lib_tanh(long double x) {
    return guarded([&] { return tanhl(x); });
}
long double lib_log(long double x) {
    return guarded([&] { return logl(x); });
}
long double lib_log10(long double x) {
    return guarded([&] { return log10l(x); });
}
long double lib_hypot(long double x, long double y) {
    return guarded([&] { return hypotl(x, y); });
}

long double exp_double(long double x) {
    if (std::isnan(x)) return x;
    const double d = x > DBL_MAX ? HUGE_VAL : x < -DBL_MAX ? -HUGE_VAL : static_cast<double>(x);
    if (d >= 709.7822265625) return DBL_MAX;
    if (d <= -708.39599609375) return 0;
    return std::exp(d);
}

}  // namespace calc
