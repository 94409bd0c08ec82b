// What the copy engine shows while it works and what it asks the user: the progress
// window on the console for the installer, a recorder in tests.
#pragma once

#include <cstdint>
#include <string_view>

namespace installer {

class CopyScreen {
  public:
    virtual ~CopyScreen() = default;
    virtual void draw_window() = 0;
    virtual void show_action(std::string_view action) = 0;
    virtual void show_source(std::string_view source) = 0;
    virtual void show_destination(std::string_view destination) = 0;
    virtual void show_free_space(uint64_t bytes) = 0;
    // A file begins: "  0%" and an empty bar.
    virtual void show_start() = 0;
    // After each block: the bar, the bytes copied and the percentage.
    virtual void show_progress(uint64_t copied, uint64_t size) = 0;
    // The end of a file: a full bar, and "  100% " when the blocks did not show it.
    virtual void show_complete(bool show_full_percentage) = 0;
    // "File Already Exists" question: 'O', 'S' or 'A'.
    virtual char ask_overwrite() = 0;
    // "Please insert next disk": false when the user gives up with Esc.
    virtual bool ask_next_disk() = 0;
    virtual void show_cursor(bool visible) = 0;
};

}  // namespace installer
