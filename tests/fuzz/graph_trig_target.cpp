// The trigonometric equation: keys typed into its field, or any text parsed, give
// an equation within its limits or none; its solutions for a typed y are real,
// ascending and no more than asked for. The first byte picks field or text.
#include <cmath>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "fuzz_check.h"
#include "graph/trig_equation.h"
#include "graph_frontend.h"

namespace {

using graph::TrigEquation;

void check_equation(const TrigEquation& e) {
    fuzz::check(e.coefficient >= 0 && e.coefficient <= graph::TRIG_COEFFICIENT_MAX,
                "coefficient outside 0-32767");
    fuzz::check(std::string_view(" */+-").find(e.op) != std::string_view::npos, "operator");
    fuzz::check(!graph::trig_name(e.type).empty(), "function without a name");
}

void check_solutions(const TrigEquation& e, fuzz::InputBytes& input) {
    const long double y = input.real().value_or(0);
    const int count = 1 + input.next().value_or(0) % 12;
    const std::vector<long double> found = graph::solutions(e, y, count);
    fuzz::check(found.size() <= std::size_t(count), "more solutions than asked for");
    for (std::size_t i = 0; i < found.size(); ++i) {
        fuzz::check(std::isfinite(found[i]), "a solution that is not a real number");
        if (i > 0) fuzz::check(found[i - 1] <= found[i], "solutions out of order");
    }
    (void)graph::trig_value(e, found.empty() ? y : found.front());
}

std::optional<std::string> typed_into_field(fuzz::InputBytes& input) {
    graph::EquationField field;
    while (const std::optional<uint8_t> key = input.next()) {
        const auto outcome = field.key(*key);
        fuzz::check(field.text().size() <= graph::TRIG_EQUATION_LENGTH, "field overfull");
        if (outcome == graph::EquationField::Outcome::cancelled) return std::nullopt;
        if (outcome == graph::EquationField::Outcome::done) return field.text();
    }
    return std::nullopt;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    fuzz::InputBytes input(data + 1, size - 1);
    std::optional<TrigEquation> equation;
    if (data[0] % 2 == 0) {
        const std::optional<std::string> text = typed_into_field(input);
        if (!text) return 0;
        equation = graph::parse_trig_equation(*text);
        fuzz::check(equation.has_value(), "the field accepted an equation the parser refuses");
    } else {
        std::string text;
        while (const std::optional<uint8_t> c = input.next()) {
            if (*c == 0) break;
            text += char(*c);
        }
        equation = graph::parse_trig_equation(text);
        if (!equation) return 0;
    }
    check_equation(*equation);
    check_solutions(*equation, input);
    return 0;
}
