// The graph dialogs answered by the input: each dialog gives an answer its rules
// allow (or the cancel or no-memory mark), the coefficient entry fills only the
// slots it asks for, and the settings keep their ranges. Each byte picks the next
// dialog; the bytes after it answer its fields.
#include <cstdint>

#include "fuzz_check.h"
#include "graph/dialogs.h"
#include "graph/polynomial.h"
#include "graph_frontend.h"

namespace {

using graph::DialogKey;

void check_answer(DialogKey key, const graph::DialogResult& result, const graph::Settings& s) {
    const int a = result.answer;
    if (a == graph::DIALOG_CANCELLED || a == graph::DIALOG_NO_MEMORY) return;
    switch (key) {
        case DialogKey::calibration:
            fuzz::check(a == s.y_factor, "calibration answer is not the Y factor");
            break;
        case DialogKey::resolution:
            fuzz::check(a >= 1 && a <= 4, "resolution outside 1-4");
            break;
        case DialogKey::menu:
            fuzz::check(a >= 1 && a <= 12, "menu choice outside 1-12");
            break;
        case DialogKey::degree:
            fuzz::check(a >= 0 && a <= graph::MAX_DEGREE, "degree outside 0-20");
            break;
        default:
            fuzz::check(a == 0, "answer of a dialog that answers 0");
            break;
    }
}

void coefficients(const graph::Frontend& ui, int count) {
    graph::Polynomial p;
    const graph::CoefficientForm form{"TEST", "F(x) = ax + b"};
    graph::coefficient_entry(ui, count, form, p);
    for (int i = count; i < graph::COEFFICIENT_SLOTS; ++i)
        fuzz::check(p.c[std::size_t(i)] == 0, "a slot filled that was not asked for");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    const graph::Frontend ui = fuzz::Script::start(data, size);
    graph::Settings s;
    while (const std::optional<uint8_t> pick = fuzz::Script::input().next()) {
        const int which = *pick % 10;
        if (which <= int(DialogKey::menu)) {
            const auto key = DialogKey(which);
            check_answer(key, graph::graph_dialog(ui, s, key), s);
        } else if (which == 7) {
            graph::resolution_dialog(ui, s, *pick % 2 == 0);
        } else {
            coefficients(ui, 1 + *pick % graph::COEFFICIENT_SLOTS);
        }
        fuzz::check_settings(s);
    }
    return 0;
}
