#include "physics/element_texts.h"

#include <algorithm>
#include <array>
#include <cstdio>

#include "physics/element_record.h"

namespace physics {

namespace {

constexpr std::array<std::string_view, 10> CRYSTAL_NAMES = {
    "Unknown",      "Cubic, face centered", "Cubic, body centered", "Cubic",      "Hexagonal",
    "Rhombohedral", "Tetragonal",           "Orthorhombic",         "Monoclinic", "Unknown",
};

constexpr std::array<std::string_view, 5> TYPE_NAMES = {
    "Unknown", "Solid", "Gas", "Liquid", "Synthetically prepared",
};

constexpr uint16_t HAS_CHARACTER = 1 << 8;
constexpr uint16_t AMPHOTERIC = 1 << 9;

std::string percentage(int strength, const char* format) {
    char text[32];
    std::snprintf(text, sizeof text, format, strength / 0.15);
    return text;
}

std::string_view character_word(uint16_t acid_base, int acid, int base) {
    if (acid_base & AMPHOTERIC) return "Amphoteric, ";
    if (!(acid_base & HAS_CHARACTER)) return "Neutral";
    if (acid == 0) return "Basic, ";
    if (base == 0) return "Acidic, ";
    return "";
}

}  // namespace

std::string number_text(float value, int digits) {
    if (value == 0) value = 0;  // a zero with its sign bit set is still "0"
    char text[48];
    std::snprintf(text, sizeof text, "%.*g", digits, double(value));
    return text;
}

std::string value_text(float value, std::string_view unit) {
    if (value == 0) return std::string(UNKNOWN_VALUE);
    return number_text(value) + std::string(unit);
}

std::pair<std::string, std::string> description_lines(std::string_view description) {
    if (description.size() <= DESCRIPTION_LINE) return {std::string(description), ""};
    return {std::string(description.substr(0, DESCRIPTION_LINE)),
            std::string(description.substr(DESCRIPTION_LINE))};
}

std::vector<ConfigurationRun> configuration_runs(std::string_view configuration) {
    std::vector<ConfigurationRun> runs;
    std::size_t at = 0;
    while (at < configuration.size()) {
        const std::size_t mark = std::min(configuration.find('|', at), configuration.size());
        runs.push_back({configuration.substr(at, mark - at), false});
        if (mark == configuration.size()) break;
        const std::size_t close = std::min(configuration.find('|', mark + 1), configuration.size());
        runs.push_back({configuration.substr(mark + 1, close - mark - 1), true});
        at = close + 1;
    }
    return runs;
}

std::string acid_base_text(uint16_t acid_base) {
    if ((acid_base & (ACID_BASE_UNKNOWN | HAS_CHARACTER | AMPHOTERIC)) == ACID_BASE_UNKNOWN)
        return std::string(UNKNOWN_VALUE);
    const int base = acid_base & 0x0F;
    const int acid = acid_base >> 4 & 0x0F;
    std::string text(character_word(acid_base, acid, base));
    if (acid_base & HAS_CHARACTER)
        text += "Acid Strength = " + percentage(acid, "%0.0f%%;  ") +
                "Base Strength = " + percentage(base, "%0.0f%%");
    return text;
}

std::string_view crystal_structure_name(int code) {
    return code >= 1 && code < int(CRYSTAL_NAMES.size()) ? CRYSTAL_NAMES[code] : "Unknown";
}

std::string_view element_type_name(int code) {
    return code >= 0 && code < int(TYPE_NAMES.size()) ? TYPE_NAMES[code] : "Unknown";
}

}  // namespace physics
