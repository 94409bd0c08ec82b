#include "shell/command_line.h"

#include <algorithm>
#include <array>
#include <cctype>

namespace shell {

namespace {

bool equal_ignoring_case(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) ==
                      std::tolower(static_cast<unsigned char>(y));
           });
}

bool is_letter(char c) {
    return std::isalpha(static_cast<unsigned char>(c)) != 0;
}

}  // namespace

bool CommandLine::has_switch(std::string_view name) const {
    return std::any_of(arguments_.begin(), arguments_.end(),
                       [&](const std::string& a) { return equal_ignoring_case(a, name); });
}

bool CommandLine::wants_usage() const {
    if (has_switch("/?")) return true;
    constexpr std::array<std::string_view, 7> KNOWN = {"/C",   "/S:3", "/S:2", "/S:1",
                                                       "/S:0", "/H",   "/B"};
    bool any_known =
        std::any_of(KNOWN.begin(), KNOWN.end(), [&](std::string_view s) { return has_switch(s); });
    return !arguments_.empty() && !any_known;
}

int CommandLine::extended_width() const {
    constexpr std::array<std::pair<std::string_view, int>, 4> WIDTHS = {
        {{"/S:0", 640}, {"/S:1", 800}, {"/S:2", 1024}, {"/S:3", 1280}}};
    for (const auto& [name, width] : WIDTHS) {
        if (has_switch(name)) return width;
    }
    return 0;
}

std::string program_directory_of(std::string_view start_name,
                                 std::string_view current_drive_directory) {
    bool has_drive = start_name.size() >= 2 && is_letter(start_name[0]) && start_name[1] == ':';
    char drive = has_drive ? start_name[0] : current_drive_directory.at(0);
    std::string_view path = has_drive ? start_name.substr(2) : start_name;
    std::size_t last = path.rfind('\\');
    std::string_view directory;
    if (last == std::string_view::npos) {
        std::string_view current = current_drive_directory.substr(2);
        directory = current.substr(std::min(current.find_first_not_of('\\'), current.size()));
    } else {
        directory = path.substr(0, last);
        directory.remove_prefix(std::min(directory.find_first_not_of('\\'), directory.size()));
    }
    while (!directory.empty() && directory.back() == '\\') directory.remove_suffix(1);
    return std::string(1, drive) + ":\\" + std::string(directory);
}

}  // namespace shell
