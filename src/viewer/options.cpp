#include "viewer/options.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cstdint>

#include "services/viewer_token.h"

namespace viewer {

namespace {

struct StartErrorText {
    std::string_view message;
    int exit_code;
};

constexpr std::array<StartErrorText, 5> START_ERRORS{{
    {"", 0},
    {"ERROR  1 :Invalid Number Of Parameters\n", 2},
    {"ERROR  2 :This program can ONLY be run through Quillet v1.00!\n", 3},
    {"ERROR  3 :Can't Find Document (Manual.Doc)\n", 4},
    {"ERROR  4 :Not enough free DOS memory !\n", 5},
}};

bool equals_ignoring_case(std::string_view a, std::string_view b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
        return std::tolower(uint8_t(x)) == std::tolower(uint8_t(y));
    });
}

}  // namespace

int parse_repeat_delay(std::string_view text) {
    std::size_t i = 0;
    while (i < text.size() && std::isspace(uint8_t(text[i]))) ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
    // Saturates at the limit, so any larger number gives the limit.
    int value = 0;
    for (; i < text.size() && std::isdigit(uint8_t(text[i])); ++i) {
        value = std::min(value * 10 + (text[i] - '0'), MAX_REPEAT_DELAY_MS);
    }
    return negative ? 0 : value;
}

StartError parse_options(int argc, const char* const* argv, Options& options) {
    if (argc < 3) return StartError::parameters;
    if (std::string_view(argv[1]) != services::VIEWER_TOKEN) return StartError::token;
    options.document = argv[2];
    if (argc > 3) options.repeat_delay_ms = parse_repeat_delay(argv[3]);
    if (argc > 4) options.bios_output = equals_ignoring_case(argv[4], "/B");
    return StartError::none;
}

std::string status_name(std::string_view path) {
    const std::size_t separator = path.find_last_of("\\/:");
    return std::string(separator == std::string_view::npos ? path : path.substr(separator + 1));
}

std::string_view start_error_message(StartError error) {
    return START_ERRORS[std::size_t(error)].message;
}

int start_error_exit_code(StartError error) {
    return START_ERRORS[std::size_t(error)].exit_code;
}

}  // namespace viewer
