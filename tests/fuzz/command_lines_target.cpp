// The command lines of quillet and Tamo: any arguments give one of the answers
// the programs know (a switch, the usage text, a start-up failure with its message
// and exit code), never anything else. The first byte picks quillet, Tamo, or Tamo
// given the calculator's token first; the arguments follow, split at each 0 byte.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "fuzz_check.h"
#include "services/viewer_token.h"
#include "shell/command_line.h"
#include "viewer/options.h"

namespace {

std::vector<std::string> arguments_of(std::string_view bytes) {
    std::vector<std::string> arguments;
    if (bytes.empty()) return arguments;
    std::size_t from = 0;
    for (std::size_t end; (end = bytes.find('\0', from)) != std::string_view::npos; from = end + 1)
        arguments.emplace_back(bytes.substr(from, end - from));
    arguments.emplace_back(bytes.substr(from));
    return arguments;
}

void check_quillet(const std::vector<std::string>& arguments) {
    const shell::CommandLine line(arguments);
    fuzz::check(line.empty() == arguments.empty(), "empty");
    const int width = line.extended_width();
    fuzz::check(width == 0 || width == 640 || width == 800 || width == 1024 || width == 1280,
                "extended width not one of the four");
    if (line.has_switch("/?")) fuzz::check(line.wants_usage(), "/? without the usage text");
    if (width != 0 && !line.has_switch("/?"))
        fuzz::check(!line.wants_usage(), "a known /S switch gives the usage text");
    if (arguments.empty()) return;
    const std::string directory = shell::program_directory_of(arguments[0], "C:\\HOME\\ANN");
    fuzz::check(directory.size() >= 3 && directory[1] == ':' && directory[2] == '\\',
                "program directory without its drive");
    fuzz::check(directory.size() == 3 || directory.back() != '\\', "trailing backslash");
}

void check_tamo(std::vector<std::string> arguments) {
    arguments.insert(arguments.begin(), "Tamo");
    std::vector<const char*> argv;
    for (const std::string& a : arguments) argv.push_back(a.c_str());
    viewer::Options options;
    const viewer::StartError error = viewer::parse_options(int(argv.size()), argv.data(), options);
    fuzz::check(!viewer::start_error_message(error).empty() || error == viewer::StartError::none,
                "a failure without its message");
    if (error != viewer::StartError::none) {
        fuzz::check(viewer::start_error_exit_code(error) != 0, "a failure that exits with 0");
        return;
    }
    fuzz::check(arguments.size() >= 3 && options.document == arguments[2], "document");
    fuzz::check(
        options.repeat_delay_ms >= 0 && options.repeat_delay_ms <= viewer::MAX_REPEAT_DELAY_MS,
        "repeat delay outside 0-2000");
    fuzz::check(!options.bios_output || arguments.size() > 4, "/B where none was given");
    const std::string name = viewer::status_name(options.document);
    fuzz::check(name.find_first_of("\\/:") == std::string::npos, "status name keeps a folder");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    std::vector<std::string> arguments =
        arguments_of(std::string_view(reinterpret_cast<const char*>(data) + 1, size - 1));
    switch (data[0] % 3) {
        case 0:
            check_quillet(arguments);
            break;
        case 1:
            check_tamo(arguments);
            break;
        default:
            arguments.insert(arguments.begin(), std::string(services::VIEWER_TOKEN));
            check_tamo(arguments);
            break;
    }
    return 0;
}
