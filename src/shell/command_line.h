// The switches of the calculator's command line.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace shell {

class CommandLine {
  public:
    explicit CommandLine(std::vector<std::string> arguments) : arguments_(std::move(arguments)) {}
    // True when any argument equals the switch as a whole, letters compared in any case.
    bool has_switch(std::string_view name) const;
    bool empty() const { return arguments_.empty(); }
    // The usage text only: "/?", or arguments of which none is a switch start-up knows.
    bool wants_usage() const;
    // 640, 800, 1024 or 1280 for the first of "/S:0" ... "/S:3" present, else 0.
    int extended_width() const;

  private:
    std::vector<std::string> arguments_;
};

// "D:\DIR" from a DOS start name "D:\DIR\NAME.EXE", a name without a directory taking
// the current drive and directory (current_drive_directory as "D:\DIR" or "D:").
std::string program_directory_of(std::string_view start_name,
                                 std::string_view current_drive_directory);

}  // namespace shell
