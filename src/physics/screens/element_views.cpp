#include "physics/screens/element_views.h"

#include <array>
#include <string>
#include <string_view>

#include "physics/database.h"
#include "physics/element_texts.h"
#include "platform/gfx/graphics.h"
#include "platform/machine/cp437.h"
#include "ui/colours.h"
#include "ui/input.h"

namespace physics {

namespace {

using gfx::outtextxy;
using gfx::setcolor;
using gfx::settextjustify;
using gfx::settextstyle;

constexpr int LABEL_X = 10;
constexpr int VALUE_X = 224;

int slot_y(int slot) {
    return 30 + 10 * slot;
}

// One row of the page: its label and the text of its value (none for the
// configuration, which is drawn in two sizes).
struct PageRow {
    std::string_view label;
    std::string (*value)(const ElementRecord&);
};

// clang-format off
const std::array<PageRow, 22> PAGE_ROWS = {{
    {"Atomic Number            :", [](const ElementRecord& r) { return number_text(r.atomic_number, ATOMIC_NUMBER_DIGITS); }},
    {"Atomic Radius            :", [](const ElementRecord& r) { return value_text(r.atomic_radius, " \x8F"); }},
    {"Covalent Radius          :", [](const ElementRecord& r) { return value_text(r.covalent_radius, " \x8F"); }},
    {"1st Ionization-Energy    :", [](const ElementRecord& r) { return value_text(r.ionization_energy, " k.J/mol"); }},
    {"1st Ionization-Potential :", [](const ElementRecord& r) { return value_text(r.ionization_potential, " V"); }},
    {"Relative Atomic Mass     :", [](const ElementRecord& r) { return value_text(r.relative_atomic_mass, " M (Based on Carbon-12)"); }},
    {"Electronegativity        :", [](const ElementRecord& r) { return value_text(r.electronegativity, " (Pauling's)"); }},
    {"Oxidation States         :", [](const ElementRecord& r) { return r.oxidation_states; }},
    {"Symbol                   :", [](const ElementRecord& r) { return r.symbol; }},
    {"Electron Configuration   :", nullptr},  // drawn with its superscripts
    {"Density at 300K (g/cm^3) :", [](const ElementRecord& r) { return value_text(r.density, " g/cm^3"); }},
    {"Melting Point, K         :", [](const ElementRecord& r) { return value_text(r.melting_point, " K"); }},
    {"Boiling Point, K         :", [](const ElementRecord& r) { return value_text(r.boiling_point, " K"); }},
    {"Crystal Structure        :", [](const ElementRecord& r) { return std::string(crystal_structure_name(r.crystal_structure)); }},
    {"Acid-Base Properties     :", [](const ElementRecord& r) { return acid_base_text(r.acid_base); }},
    {"Heat Of Vaporization     :", [](const ElementRecord& r) { return value_text(r.heat_of_vaporization, " k.J/mol (At boiling point)"); }},
    {"Heat Of Fusion           :", [](const ElementRecord& r) { return value_text(r.heat_of_fusion, " k.J/mol (At melting point)"); }},
    {"Electrical Conductivity  :", [](const ElementRecord& r) { return value_text(r.electrical_conductivity, " 10^6/\xEA" "cm (Generally at 293K (20\xF8" "C))"); }},
    {"Thermal Conductivity     :", [](const ElementRecord& r) { return value_text(r.thermal_conductivity, " W/cmK (At 300K (27\xF8" "C))"); }},
    {"Specific Heat Capacity   :", [](const ElementRecord& r) { return value_text(r.specific_heat, " J/gK (At 300K (27\xF8" "C))"); }},
    {"Atomic Volume            :", [](const ElementRecord& r) { return value_text(r.atomic_volume, " cm^3/mol (From density at 300K (27\xF8" "C))"); }},
    {"Type Of Element          :", [](const ElementRecord& r) { return std::string(element_type_name(r.element_type)); }},
}};

struct FixedText {
    int x, y, font, size;
    ui::Colour colour;
    std::string_view text;
};

const FixedText REFERENCE_TABLES[] = {
    {10, 298, 0, 1, ui::BLACK, "     DATA CONCERNING THE MORE STABLE ELEMENTARY (SUBATOMIC) PARTICLES"},
    {10, 308, 0, 1, ui::BLUE, "                      Neutron    Proton      Electron    Neutrino   Photon"},
    {10, 318, 0, 1, ui::BLUE, "Symbol               "},
    {10, 328, 0, 1, ui::BLUE, "Rest mass (kg)       "},
    {10, 338, 0, 1, ui::BLUE, "Relative atomic mass "},
    {10, 348, 0, 1, ui::BLUE, "Charge (C)           "},
    {10, 358, 0, 1, ui::BLUE, "Radius (m)           "},
    {10, 368, 0, 1, ui::BLUE, "Spin quantum number  "},
    {10, 378, 0, 1, ui::BLUE, "Magnetic Moment      "},
    {194, 316, 2, 4, ui::GREEN, "   n              p             e (e~)            v             y"},
    {194, 326, 2, 4, ui::GREEN, "1.674E-27     1.6726E-27      9.1095E-31          ~0             0"},
    {194, 336, 2, 4, ui::GREEN, "1.008665      1.007276        5.4858E4            ~0             0"},
    {194, 346, 2, 4, ui::GREEN, "   0          1.6021E-19     -1.6021E-19           0             0"},
    {194, 356, 2, 4, ui::GREEN, " 8E-16          8E-16          < 1E-16           ~0             0"},
    {194, 366, 2, 4, ui::GREEN, "  1/2            1/2             1/2             1/2            1"},
    {194, 376, 2, 4, ui::GREEN, "-1.913\xE6N       2.793\xE6N         1.001\xE6N             0             0"},
    {10, 398, 2, 3, ui::BLACK, "Difference in electronegativity :0.1 0.2 0.3 0.4 0.5 0.6 0.7 0.8 0.9 1.0 1.1 1.2 1.3 1.4 1.5 1.6 1.7 1.8 1.9 2.0 2.1 2.2 2.3 2.4 2.5 2.6 2.7 2.8 2.9 3.0 3.1 3.2"},
    {10, 408, 2, 3, ui::BLACK, "Percent ionic character  %    :0.5  1   2   4   6   9  12  15  19  22 26  30  34  39 43 47  51  55  59  63 67  70  74 76  79  82  84 86  88  89 91  92"},
};
// clang-format on

void draw_elementary_view(const ElementRecord& r) {
    setcolor(ui::WHITE);
    settextstyle(gfx::SCRIPT_FONT, gfx::HORIZ_DIR, 2);
    settextjustify(gfx::CENTER_TEXT, gfx::CENTER_TEXT);
    outtextxy(320, 240, r.name);
    settextstyle(gfx::SCRIPT_FONT, gfx::HORIZ_DIR, 4);
    setcolor(ui::YELLOW);
    outtextxy(225, 145, number_text(r.atomic_number, ATOMIC_NUMBER_DIGITS));
    setcolor(ui::MAGENTA);
    outtextxy(380, 145, number_text(r.electronegativity));
    setcolor(ui::LIGHT_RED);
    outtextxy(310, 335, number_text(r.relative_atomic_mass));
    settextstyle(gfx::SCRIPT_FONT, gfx::VERT_DIR, 4);
    setcolor(ui::BLUE);
    outtextxy(225, 240, number_text(r.atomic_radius));
    setcolor(ui::BLACK);
    outtextxy(415, 240, number_text(r.ionization_energy));
}

// Raised runs are drawn smaller, their baseline on the row's top.
void draw_configuration(std::string_view text, int y) {
    int x = VALUE_X;
    for (const ConfigurationRun& run : configuration_runs(text)) {
        if (!run.raised) {
            outtextxy(x, y - 2, run.text);
            x += gfx::textwidth(run.text);
            continue;
        }
        settextstyle(gfx::SMALL_FONT, gfx::HORIZ_DIR, 3);
        settextjustify(gfx::LEFT_TEXT, gfx::BOTTOM_TEXT);
        outtextxy(x, y, run.text);
        x += gfx::textwidth(run.text);
        settextstyle(gfx::SMALL_FONT, gfx::HORIZ_DIR, 4);
        settextjustify(gfx::LEFT_TEXT, gfx::TOP_TEXT);
    }
}

void draw_labels(bool two_lines) {
    settextstyle(gfx::DEFAULT_FONT, gfx::HORIZ_DIR, 1);
    settextjustify(gfx::LEFT_TEXT, gfx::TOP_TEXT);
    setcolor(ui::BLUE);
    outtextxy(LABEL_X, slot_y(0), "Description              :");
    const int first = two_lines ? 2 : 1;
    for (std::size_t i = 0; i < PAGE_ROWS.size(); ++i)
        outtextxy(LABEL_X, slot_y(first + int(i)), PAGE_ROWS[i].label);
}

void draw_values(const ElementRecord& r, const std::pair<std::string, std::string>& lines) {
    settextstyle(gfx::SMALL_FONT, gfx::HORIZ_DIR, 4);
    settextjustify(gfx::LEFT_TEXT, gfx::TOP_TEXT);
    setcolor(ui::RED);
    outtextxy(VALUE_X, slot_y(0) - 2, lines.first);
    const bool two_lines = !lines.second.empty();
    if (two_lines) outtextxy(VALUE_X, slot_y(1) - 2, lines.second);
    const int first = two_lines ? 2 : 1;
    for (std::size_t i = 0; i < PAGE_ROWS.size(); ++i) {
        const int y = slot_y(first + int(i));
        if (!PAGE_ROWS[i].value)
            draw_configuration(r.electron_configuration, y);
        else
            outtextxy(VALUE_X, y - 2, PAGE_ROWS[i].value(r));
    }
}

void draw_reference_tables() {
    settextjustify(gfx::LEFT_TEXT, gfx::TOP_TEXT);
    for (const FixedText& t : REFERENCE_TABLES) {
        settextstyle(t.font, gfx::HORIZ_DIR, t.size);
        setcolor(t.colour);
        outtextxy(t.x, t.y, t.text);
    }
}

void draw_advanced_view(const ElementRecord& r) {
    const auto lines = description_lines(r.description);
    setcolor(ui::BLACK);
    settextstyle(gfx::SCRIPT_FONT, gfx::HORIZ_DIR, 2);
    settextjustify(gfx::CENTER_TEXT, gfx::TOP_TEXT);
    outtextxy(320, 5, r.name);
    draw_labels(!lines.second.empty());
    draw_values(r, lines);
    draw_reference_tables();
}

// "Atomic Number            :" is "Atomic Number".
std::string plain_label(std::string_view label) {
    const std::size_t end = label.find_last_not_of(" :");
    return std::string(label.substr(0, end + 1));
}

std::string plain_value(const std::string& value) {
    if (value.starts_with(UNKNOWN_VALUE)) return "unknown" + value.substr(UNKNOWN_VALUE.size());
    return value;
}

std::string plain_configuration(std::string_view configuration) {
    std::string text;
    bool after_raised = false;
    for (const ConfigurationRun& run : configuration_runs(configuration)) {
        if (run.text.empty()) continue;
        // "2s^2 2p^4": a blank ends the raised count where more follows.
        text += (run.raised ? "^" : after_raised ? " " : "") + std::string(run.text);
        after_raised = run.raised;
    }
    return text;
}

}  // namespace

std::string element_page_text(const ElementRecord& r) {
    std::string text = pc::cp437_to_utf8(r.name) + "\n";
    text += "Description: " + pc::cp437_to_utf8(r.description);
    for (const PageRow& row : PAGE_ROWS) {
        const std::string value =
            row.value ? plain_value(row.value(r)) : plain_configuration(r.electron_configuration);
        text += "\n" + plain_label(row.label) + ": " + pc::cp437_to_utf8(value);
    }
    return text;
}

void draw_element_details(int mode) {
    if (mode != ELEMENTARY_VIEW && mode != ADVANCED_VIEW) return;
    ui::mouse.hide();
    if (mode == ELEMENTARY_VIEW)
        draw_elementary_view(element_record);
    else
        draw_advanced_view(element_record);
    ui::mouse.show();
}

}  // namespace physics
