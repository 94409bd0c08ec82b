// Periodic.Dbs: any file, read for a table of element numbers, gives the record
// its bytes hold or a clear "not found", and every text the element views build
// from the record is defined: within its field, a whole C string, no NaN or
// infinity, and both views draw it.
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <string>
#include <string_view>

#include "../unit/platform/machine/test_machine.h"
#include "fuzz_check.h"
#include "physics/database.h"
#include "physics/element_record.h"
#include "physics/element_texts.h"
#include "physics/screens/element_views.h"
#include "platform/dos/drives.h"
#include "platform/gfx/graphics.h"
#include "sandbox.h"
#include "ui/input.h"

namespace {

using physics::ElementRecord;

const std::filesystem::path& database_file() {
    static const std::filesystem::path file = [] {
        const std::filesystem::path drive = fuzz::sandbox() / "c";
        std::filesystem::create_directories(drive);
        pc::set_drive_table({{'C', drive.string(), std::nullopt}});
        return drive / "Periodic.Dbs";
    }();
    return file;
}

std::string file_bytes() {
    std::ifstream in(database_file(), std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// Fields whose texts the views show, with their sizes in the record.
struct TextField {
    std::string ElementRecord::*member;
    std::size_t size;
};
constexpr TextField TEXT_FIELDS[] = {
    {&ElementRecord::name, 23},
    {&ElementRecord::description, 152},
    {&ElementRecord::oxidation_states, 15},
    {&ElementRecord::electron_configuration, 40},
    {&ElementRecord::symbol, 4},
};

constexpr float ElementRecord::*REALS[] = {
    &ElementRecord::boiling_point,
    &ElementRecord::melting_point,
    &ElementRecord::density,
    &ElementRecord::heat_of_vaporization,
    &ElementRecord::heat_of_fusion,
    &ElementRecord::electrical_conductivity,
    &ElementRecord::thermal_conductivity,
    &ElementRecord::specific_heat,
    &ElementRecord::ionization_potential,
    &ElementRecord::ionization_energy,
    &ElementRecord::atomic_volume,
    &ElementRecord::atomic_radius,
    &ElementRecord::covalent_radius,
    &ElementRecord::atomic_number,
    &ElementRecord::electronegativity,
    &ElementRecord::relative_atomic_mass,
};

bool is_digit(char c) {
    return c >= '0' && c <= '9';
}

// Digits with at most one point, neither a trailing zero after the point nor a
// trailing point.
bool is_mantissa(std::string_view text) {
    const std::size_t point = text.find('.');
    if (text.empty() ||
        !std::all_of(text.begin(), text.end(), [](char c) { return is_digit(c) || c == '.'; }))
        return false;
    if (point == std::string_view::npos) return true;
    return text.find('.', point + 1) == std::string_view::npos && point > 0 && text.back() != '0' &&
           text.back() != '.';
}

// [-]mantissa or [-]mantissa e±dd, standing for value to digits significant digits.
void check_number(float value, int digits) {
    const std::string text = physics::number_text(value, digits);
    fuzz::check(text.size() <= std::size_t(digits) + 6, "number text too long");
    std::string_view rest = text;
    if (!rest.empty() && rest.front() == '-') rest.remove_prefix(1);
    const std::size_t e = rest.find('e');
    const std::string_view mantissa = rest.substr(0, e);
    fuzz::check(is_mantissa(mantissa), "number text is no plain number");
    if (e != std::string_view::npos) {
        const std::string_view exponent = rest.substr(e + 1);
        fuzz::check(exponent.size() >= 3 && (exponent[0] == '+' || exponent[0] == '-') &&
                        std::all_of(exponent.begin() + 1, exponent.end(), is_digit),
                    "exponent is not a sign and two digits or more");
    }
    const std::size_t leading = mantissa.find_first_not_of("0.");
    const std::size_t significant =
        leading == std::string_view::npos
            ? 0
            : std::count_if(mantissa.begin() + long(leading), mantissa.end(), is_digit);
    fuzz::check(significant <= std::size_t(digits), "more digits than asked for");
    if (value == 0) fuzz::check(text == "0", "zero is not written 0");
    const double read = std::strtod(text.c_str(), nullptr);
    const double error = std::fabs(read - double(value));
    fuzz::check(
        std::isfinite(read) && error <= std::fabs(double(value)) * std::pow(10.0, 1 - digits),
        "number text does not stand for its value");
}

void check_value_text(float value) {
    const std::string text = physics::value_text(value, " K");
    if (value == 0)
        fuzz::check(text == physics::UNKNOWN_VALUE, "an unknown value is not two dashes");
    else
        fuzz::check(text == physics::number_text(value) + " K",
                    "value text is not number and unit");
}

void check_description(const std::string& description) {
    const auto [first, second] = physics::description_lines(description);
    fuzz::check(first + second == description, "description lines lose or add characters");
    fuzz::check(first.size() <= physics::DESCRIPTION_LINE, "first description line too long");
    fuzz::check(second.empty() == (description.size() <= physics::DESCRIPTION_LINE),
                "description split at the wrong length");
}

void check_configuration(std::string_view configuration) {
    std::string shown, expected;
    bool raised = true;
    for (const physics::ConfigurationRun& run : physics::configuration_runs(configuration)) {
        fuzz::check(run.text.data() >= configuration.data() &&
                        run.text.data() + run.text.size() <= configuration.end(),
                    "configuration run outside the configuration");
        fuzz::check(run.raised != raised, "configuration runs do not alternate");
        fuzz::check(run.text.find('|') == std::string_view::npos, "a mark is drawn");
        raised = run.raised;
        shown += run.text;
    }
    std::copy_if(configuration.begin(), configuration.end(), std::back_inserter(expected),
                 [](char c) { return c != '|'; });
    fuzz::check(shown == expected, "configuration runs lose or add characters");
}

// The percentages the strengths 0-15 show.
constexpr std::array<std::string_view, 16> PERCENT = {
    "0", "7", "13", "20", "27", "33", "40", "47", "53", "60", "67", "73", "80", "87", "93", "100"};

void check_acid_base(uint16_t word) {
    const int base = word & 0x0F, acid = word >> 4 & 0x0F;
    const bool character = word & 0x100, amphoteric = word & 0x200, unknown = word & 0x400;
    if (unknown && !character && !amphoteric) {
        fuzz::check(physics::acid_base_text(word) == "\xC4\xC4", "unknown acid-base not a dash");
        return;
    }
    std::string expected = amphoteric   ? "Amphoteric, "
                           : !character ? "Neutral"
                           : acid == 0  ? "Basic, "
                           : base == 0  ? "Acidic, "
                                        : "";
    if (character)
        expected += "Acid Strength = " + std::string(PERCENT[acid]) +
                    "%;  Base Strength = " + std::string(PERCENT[base]) + "%";
    fuzz::check(physics::acid_base_text(word) == expected, "acid-base text is wrong");
}

void check_code_names(const ElementRecord& r) {
    const std::string_view crystal = physics::crystal_structure_name(r.crystal_structure);
    const std::string_view type = physics::element_type_name(r.element_type);
    fuzz::check(!crystal.empty() && !type.empty(), "a code has no name");
    if (r.crystal_structure < 1 || r.crystal_structure > 9)
        fuzz::check(crystal == "Unknown", "crystal code outside 1-9 is named");
    if (r.element_type > 4) fuzz::check(type == "Unknown", "type code outside 0-4 is named");
}

void check_texts(const ElementRecord& r) {
    for (const TextField& field : TEXT_FIELDS) {
        const std::string& text = r.*field.member;
        fuzz::check(text.size() <= field.size, "text longer than its field");
        fuzz::check(std::strlen(text.c_str()) == text.size(), "text is not one C string");
    }
    for (float ElementRecord::*real : REALS) {
        fuzz::check(std::isfinite(r.*real), "a real is not finite");
        check_number(r.*real, physics::NUMBER_DIGITS);
        check_value_text(r.*real);
    }
    check_number(r.atomic_number, physics::ATOMIC_NUMBER_DIGITS);
    check_description(r.description);
    check_configuration(r.electron_configuration);
    check_acid_base(r.acid_base);
    check_code_names(r);
}

// Draws over whatever the last input left: the views need no clean screen.
void draw_views() {
    static const bool ready = [] {
        testing_support::fresh_machine();
        int driver = gfx::VGA, mode = gfx::VGAHI;
        gfx::initgraph(driver, mode, "");
        ui::mouse.standard_setup();
        return true;
    }();
    (void)ready;
    physics::draw_element_details(physics::ELEMENTARY_VIEW);
    physics::draw_element_details(physics::ADVANCED_VIEW);
}

// Whether the file holds record n whole and n may be looked up.
bool whole_record(std::string_view bytes, int16_t n) {
    return n >= 1 && n <= physics::ELEMENT_LIMIT &&
           bytes.size() >= std::size_t(physics::record_offset(n + 1));
}

ElementRecord decoded(std::string_view bytes, int16_t n) {
    physics::RecordBytes record{};
    std::memcpy(record.data(), bytes.data() + physics::record_offset(n), record.size());
    return physics::decode_record(record);
}

// Whether record n was found.
bool check_lookup(std::string_view bytes, int16_t n) {
    ElementRecord before;
    before.name = "before";
    physics::element_record = before;
    fuzz::check(physics::open_periodic_database("C:\\") == 1, "the file does not open");
    const int found = physics::read_element_record(n);
    physics::close_periodic_database();
    fuzz::check(found == int(whole_record(bytes, n)), "found is not whether the record is whole");
    if (found)
        fuzz::check(physics::element_record == decoded(bytes, n), "record read from other bytes");
    else if (n < 1 || n > physics::ELEMENT_LIMIT)
        fuzz::check(physics::element_record == before, "a number out of range touched the record");
    check_texts(physics::element_record);
    return found;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    fuzz::write_file(database_file(), bytes);
    const auto last_whole = int16_t(std::min<std::size_t>(size / physics::RECORD_SIZE, 32767));
    const int16_t numbers[] = {
        0,      1,     2,          physics::ELEMENT_LIMIT, physics::ELEMENT_LIMIT + 1, -1,
        -32768, 32767, last_whole, int16_t(last_whole + 1)};
    // The views are slow to draw: once for each input, with the first record found.
    bool drawn = false;
    for (int16_t n : numbers)
        if (check_lookup(bytes, n) && !drawn) {
            draw_views();
            drawn = true;
        }
    fuzz::check(file_bytes() == bytes, "reading changed the file");
    return 0;
}
