// The trigonometric equation: the typed text such as "143*Tanx", its field, its
// parsing into a function, an operator and a coefficient, the function E(x) in
// degrees and its solutions for a given y.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace graph {

enum class TrigType { sin = 1, cos, tan, cosec, sec, cot };

struct TrigEquation {
    TrigType type = TrigType::sin;
    char op = ' ';            // one of * / + -, or a blank when none was typed
    int16_t coefficient = 0;  // k: the digits typed, or 1 for * and / and 0 for + and -
};

inline constexpr std::size_t TRIG_EQUATION_LENGTH = 25;
inline constexpr int16_t TRIG_COEFFICIENT_MAX = 32767;

// The equation a text describes; nothing for a text the field refuses: no
// function name, digits without an operator, or a coefficient above 32767.
std::optional<TrigEquation> parse_trig_equation(std::string_view text);

// The equation field's handling of one key.
class EquationField {
  public:
    enum class Outcome { editing, beep, done, cancelled };
    Outcome key(int code);
    const std::string& text() const { return text_; }

  private:
    std::string text_;
};

// "Sin" .. "Cot".
std::string_view trig_name(TrigType type);
bool is_reciprocal(TrigType type);

// The coefficient and operator a name shows, so that it reads as E(x) computes.
struct ShownTerm {
    int coefficient;
    char op;
};
ShownTerm shown_term(const TrigEquation& e);

// The degree conversions: A for Sin, Cos and Tan; B = 180/pi for the others and
// every inverse.
inline constexpr long double DEGREES_A = 57.2957795056L;
inline constexpr long double DEGREES_B = 180.0L / 3.141592653589793238462643383279502884L;
// What a reciprocal function gives where its denominator is 0.
inline constexpr long double TRIG_POLE = 1e-10L;

// E(x), x in degrees.
long double trig_value(const TrigEquation& e, long double x);
// The first angle whose function value undoes the operator on y; nan or inf
// where there is none.
long double first_solution(const TrigEquation& e, long double y);
// The first count solutions of E(x) = y in increasing order from the first one;
// none where there is no real one.
std::vector<long double> solutions(const TrigEquation& e, long double y, int count);

}  // namespace graph
