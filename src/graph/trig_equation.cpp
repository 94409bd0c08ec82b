#include "graph/trig_equation.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace graph {

namespace {

constexpr int KEY_ESC = 0x1B;
constexpr int KEY_ENTER = 0x0D;
constexpr int KEY_BACKSPACE = 0x08;

struct NamedType {
    std::string_view name;  // as the letters are collected, upper-cased
    std::string_view shown;
    TrigType type;
};

constexpr std::array<NamedType, 6> TYPES = {{
    {"SINX", "Sin", TrigType::sin},
    {"COSX", "Cos", TrigType::cos},
    {"TANX", "Tan", TrigType::tan},
    {"COSECX", "Cosec", TrigType::cosec},
    {"SECX", "Sec", TrigType::sec},
    {"COTX", "Cot", TrigType::cot},
}};

bool is_letter(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}
bool is_digit(char c) {
    return c >= '0' && c <= '9';
}
bool is_operator(char c) {
    return c == '*' || c == '/' || c == '+' || c == '-';
}
char upper(char c) {
    return c >= 'a' && c <= 'z' ? char(c - 'a' + 'A') : c;
}

std::optional<TrigType> type_named(std::string_view name) {
    for (const NamedType& t : TYPES)
        if (t.name == name) return t.type;
    return std::nullopt;
}

// The digits' value, or nothing above the coefficient's limit.
std::optional<int16_t> coefficient_of(std::string_view digits) {
    const std::size_t first = std::min(digits.find_first_not_of('0'), digits.size());
    const std::string_view significant = digits.substr(first);
    if (significant.size() > 5) return std::nullopt;
    long value = 0;
    for (char d : significant) value = value * 10 + (d - '0');
    if (value > TRIG_COEFFICIENT_MAX) return std::nullopt;
    return int16_t(value);
}

// With no digits typed, * and / leave t as it is and + and - add nothing to it.
int16_t default_coefficient(char op) {
    return op == '*' || op == '/' ? 1 : 0;
}

}  // namespace

std::optional<TrigEquation> parse_trig_equation(std::string_view text) {
    std::string name;  // every letter of the text, never cleared
    std::string digits;
    char last_operator = ' ';
    bool any_digit = false;
    std::optional<TrigEquation> found;
    std::string found_digits;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (is_operator(c)) last_operator = c;
        if (is_digit(c)) {
            any_digit = true;
            if (!found) digits += c;
        }
        if (!is_letter(c)) continue;
        name += upper(c);
        const bool name_ends = i + 1 == text.size() || !is_letter(text[i + 1]);
        if (!name_ends || found) continue;
        if (const std::optional<TrigType> type = type_named(name)) {
            found = TrigEquation{*type, last_operator, 0};
            found_digits = digits;
        }
    }
    if (!found || (any_digit && last_operator == ' ')) return std::nullopt;
    if (found_digits.empty()) {
        found->coefficient = default_coefficient(found->op);
        return found;
    }
    const std::optional<int16_t> k = coefficient_of(found_digits);
    if (!k) return std::nullopt;
    found->coefficient = *k;
    return found;
}

EquationField::Outcome EquationField::key(int code) {
    if (code == KEY_ESC) return Outcome::cancelled;
    if (code == KEY_ENTER) {
        if (text_.empty()) return Outcome::editing;  // starts again
        if (parse_trig_equation(text_)) return Outcome::done;
        text_.clear();
        return Outcome::beep;
    }
    if (code == KEY_BACKSPACE && !text_.empty()) {
        text_.pop_back();
        return Outcome::editing;
    }
    const bool accepted =
        code > 0 && code < 0x80 &&
        (is_letter(char(code)) || is_digit(char(code)) || is_operator(char(code)));
    if (!accepted || text_.size() >= TRIG_EQUATION_LENGTH) return Outcome::beep;
    text_ += char(code);
    return Outcome::editing;
}

std::string_view trig_name(TrigType type) {
    for (const NamedType& t : TYPES)
        if (t.type == type) return t.shown;
    return {};
}

bool is_reciprocal(TrigType type) {
    return type == TrigType::cosec || type == TrigType::sec || type == TrigType::cot;
}

ShownTerm shown_term(const TrigEquation& e) {
    if (e.op == ' ') return {1, '*'};
    return {e.coefficient, e.op};
}

namespace {

long double reciprocal(long double denominator) {
    return denominator == 0 ? TRIG_POLE : 1 / denominator;
}

long double function_value(TrigType type, long double x) {
    switch (type) {
        case TrigType::sin:
            return std::sin(x / DEGREES_A);
        case TrigType::cos:
            return std::cos(x / DEGREES_A);
        case TrigType::tan:
            return std::tan(x / DEGREES_A);
        case TrigType::cosec:
            return reciprocal(std::sin(x / DEGREES_B));
        case TrigType::sec:
            return reciprocal(std::cos(x / DEGREES_B));
        case TrigType::cot:
            return reciprocal(std::tan(x / DEGREES_B));
    }
    return 0;
}

// The function value t that E turns into y.
long double undo_operator(const TrigEquation& e, long double y) {
    const long double k = e.coefficient;
    switch (e.op) {
        case '*':
            return y / k;
        case '/':
            return k / y;
        case '+':
            return y - k;
        case '-':
            return k - y;
        default:
            return y;
    }
}

long double first_angle(TrigType type, long double t) {
    switch (type) {
        case TrigType::sin:
            return DEGREES_B * std::asin(t);
        case TrigType::cos:
            return DEGREES_B * std::acos(t);
        case TrigType::tan:
            return DEGREES_B * std::atan(t);
        case TrigType::cosec:
            return DEGREES_B * std::asin(1 / t);
        case TrigType::sec:
            return DEGREES_B * std::acos(1 / t);
        case TrigType::cot:
            return DEGREES_B * std::atan(1 / t);
    }
    return 0;
}

// The solutions repeat with a period; Sin and Cos have a second one in each.
struct Repeats {
    long double period;
    std::optional<long double> second;
};

Repeats repeats(TrigType type, long double first) {
    switch (type) {
        case TrigType::sin:
        case TrigType::cosec:
            return {360, 180 - first};
        case TrigType::cos:
        case TrigType::sec:
            return {360, 360 - first};
        default:
            return {180, std::nullopt};
    }
}

bool same_angle(long double u, long double v) {
    return std::fabs(u - v) <= 1e-12L * std::max(1.0L, std::fabs(u));
}

}  // namespace

long double trig_value(const TrigEquation& e, long double x) {
    const long double t = function_value(e.type, x);
    const long double k = e.coefficient;
    switch (e.op) {
        case '*':
            return t * k;
        case '/':
            return k / t;
        case '+':
            return t + k;
        case '-':
            return k - t;
        default:
            return t;
    }
}

long double first_solution(const TrigEquation& e, long double y) {
    return first_angle(e.type, undo_operator(e, y));
}

std::vector<long double> solutions(const TrigEquation& e, long double y, int count) {
    const long double first = first_solution(e, y);
    if (!std::isfinite(first) || count <= 0) return {};
    const Repeats r = repeats(e.type, first);
    std::vector<long double> all;
    for (int n = 0; n < count; ++n) {
        all.push_back(first + n * r.period);
        if (r.second) all.push_back(*r.second + n * r.period);
    }
    std::sort(all.begin(), all.end());
    all.erase(std::unique(all.begin(), all.end(), same_angle), all.end());
    all.resize(std::min(all.size(), std::size_t(count)));
    return all;
}

}  // namespace graph
