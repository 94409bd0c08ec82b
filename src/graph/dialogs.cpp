#include "graph/dialogs.h"

#include <string>
#include <vector>

namespace graph {

namespace {

constexpr std::string_view STATUS_LINE = "STATUS :Waiting For User Input. . .";

std::vector<std::string_view> key_lines(DialogKey key) {
    switch (key) {
        case DialogKey::calibration:
            return {"Calibrate The X-Value     (x : 1) :x = ",
                    "Calibrate The Y-Value     (y : 1) :y = "};
        case DialogKey::display_options:
            return {"Must The Grid Lines Be Visible? [Y/N] :", "Show Cursor Position? [Y/N] :",
                    "Show Fixed Cursor Position? [Y/N] :", "Show Function Names? [Y/N] :",
                    "Show Resolution Mode? [Y/N] :"};
        case DialogKey::x_value:
            return {"Enter The X-value :"};
        case DialogKey::y_value:
            return {"Enter The Y-value :"};
        case DialogKey::degree:
            return {"Enter The Degree :"};
        case DialogKey::resolution:
            return {"Time On An 80486SX 25Mhz Computer (\xF1)",
                    " Resolution #   Time",
                    "  4 (Super)     15 sec",
                    "  3 (High)      5 sec",
                    "  2 (Medium)    3 sec",
                    "  1 (Low)       1 sec",
                    "Enter The Resolution :"};
        case DialogKey::menu:
            return {"1)   Display Graph",
                    "2)   Retrieving Y-value",
                    "3)   Retrieving X-value(s)",
                    "4)   Inverse Of Graph",
                    "5)   Important Numbers",
                    "6)   Change Range Factor",
                    "7)   Change Graph Settings",
                    "8)   Print Graph",
                    "9)   Overlay Graph",
                    "10)  Info On Overlayed Graph",
                    "11)  Info On Graph & Inverse",
                    "12)  Return To Main Menu. . . (ESC)",
                    "",
                    "Select By Number :"};
    }
    return {};
}

// The questions of these two keys appear one by one.
bool asks_in_turn(DialogKey key) {
    return key == DialogKey::calibration || key == DialogKey::display_options;
}

constexpr int FIRST_KEY_LINE = 3;

int field_y(int line) {
    return line_y(GRAPH_DIALOG_BOX, line);
}

// Asks until the number is in min .. max; -1 after Esc.
int32_t number_in(const Frontend& ui, int x, int y, int32_t min, int32_t max) {
    for (;;) {
        const int32_t value = ui.read_number(x, y);
        if (value == -1 || (value >= min && value <= max)) return value;
    }
}

std::optional<int> read_factors(const Frontend& ui, Settings& s,
                                const std::vector<std::string_view>& lines) {
    int16_t* factors[] = {&s.x_factor, &s.y_factor};
    for (int i = 0; i < 2; ++i) {
        if (i > 0) ui.write_line(GRAPH_DIALOG_BOX, FIRST_KEY_LINE + i, lines[i], TEXT_COLOUR);
        const int32_t value =
            number_in(ui, 406, field_y(FIRST_KEY_LINE + i), FACTOR_MIN, FACTOR_MAX);
        *factors[i] = int16_t(value == -1 ? 1 : value);
        if (value == -1) return std::nullopt;
    }
    return s.y_factor;
}

std::optional<int> read_options(const Frontend& ui, Settings& s,
                                const std::vector<std::string_view>& lines) {
    int16_t* options[] = {&s.grid_lines, &s.show_cursor, &s.show_fixed_cursor, &s.show_names,
                          &s.show_resolution};
    for (int i = 0; i < 5; ++i) {
        if (i > 0) ui.write_line(GRAPH_DIALOG_BOX, FIRST_KEY_LINE + i, lines[i], TEXT_COLOUR);
        const int answer = ui.read_yes_no(406, field_y(FIRST_KEY_LINE + i));
        if (answer == -1) return std::nullopt;
        *options[i] = int16_t(answer);
    }
    return 0;
}

std::optional<int> read_answer(const Frontend& ui, Settings& s, DialogKey key,
                               const std::vector<std::string_view>& lines, long double& entered) {
    auto number = [&](int x, int line, int32_t min, int32_t max) -> std::optional<int> {
        const int32_t value = number_in(ui, x, field_y(line), min, max);
        if (value == -1) return std::nullopt;
        return value;
    };
    switch (key) {
        case DialogKey::calibration:
            return read_factors(ui, s, lines);
        case DialogKey::display_options:
            return read_options(ui, s, lines);
        case DialogKey::resolution:
            return number(278, 9, 1, int32_t(RESOLUTIONS.size()));
        case DialogKey::menu:
            return number(250, 16, 1, 12);
        case DialogKey::degree:
            return number(250, FIRST_KEY_LINE, 0, MAX_DEGREE);
        case DialogKey::x_value:
        case DialogKey::y_value: {
            const std::optional<long double> value = ui.read_real(258, field_y(FIRST_KEY_LINE));
            if (!value) return std::nullopt;
            entered = *value;
            return 0;
        }
    }
    return std::nullopt;
}

}  // namespace

DialogResult graph_dialog(const Frontend& ui, Settings& s, DialogKey key) {
    DialogResult result;
    const std::vector<std::string_view> lines = key_lines(key);
    if (!ui.open_box(GRAPH_DIALOG_BOX)) {
        result.answer = DIALOG_NO_MEMORY;
        return result;
    }
    const std::string_view header[] = {"              GRAPHIC EQUATIONS", STATUS_LINE, ""};
    for (int k = 0; k < 3; ++k) ui.write_line(GRAPH_DIALOG_BOX, k, header[k], HEADER_COLOUR);
    const std::size_t shown = asks_in_turn(key) ? 1 : lines.size();
    for (std::size_t i = 0; i < shown; ++i)
        ui.write_line(GRAPH_DIALOG_BOX, FIRST_KEY_LINE + int(i), lines[i], TEXT_COLOUR);
    std::optional<int> answer;
    if (ui.wait_for_key()) answer = read_answer(ui, s, key, lines, result.entered_value);
    ui.close_box();
    result.answer = answer ? *answer : DIALOG_CANCELLED;
    return result;
}

bool resolution_dialog(const Frontend& ui, Settings& s, bool overlay_mode) {
    if (overlay_mode) return true;
    const DialogResult result = graph_dialog(ui, s, DialogKey::resolution);
    if (result.answer < 1) return false;
    apply_resolution(s, result.answer);
    return true;
}

bool calibration_dialog(const Frontend& ui, Settings& s) {
    return graph_dialog(ui, s, DialogKey::calibration).answer >= 0;
}

bool settings_dialog(const Frontend& ui, Settings& s) {
    return graph_dialog(ui, s, DialogKey::display_options).answer >= 0;
}

std::optional<long double> ask_value(const Frontend& ui, Settings& s, DialogKey key) {
    const DialogResult result = graph_dialog(ui, s, key);
    if (result.answer < 0) return std::nullopt;
    return result.entered_value;
}

bool coefficient_entry(const Frontend& ui, int count, const CoefficientForm& form,
                       Polynomial& into) {
    const Box& box = COEFFICIENT_BOX;
    if (!ui.open_box(box)) return false;
    const std::string_view header[] = {form.title, STATUS_LINE, "", form.formula};
    for (int k = 0; k < 4; ++k) ui.write_line(box, k, header[k], HEADER_COLOUR);
    bool completed = true;
    for (int i = 0; i < count && completed; ++i) {
        std::string prompt = "Key In The Value Of X :";
        prompt[prompt.find('X')] = char('a' + i);
        ui.write_line(box, 4 + i, prompt, TEXT_COLOUR);
        std::optional<long double> value;
        if (ui.wait_for_key()) value = ui.read_real(322, line_y(box, 4 + i));
        if (value)
            into.c[std::size_t(i)] = *value;
        else
            completed = false;
    }
    ui.close_box();
    return completed;
}

}  // namespace graph
