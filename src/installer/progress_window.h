// The progress window of the copy engine, printed with the console output: fields
// for the action, a 20-cell bar, the percentage, bytes copied, free space, source and
// destination, and a message line for questions and prompts.
#pragma once

#include "installer/copy_screen.h"

namespace installer {

// Console positions (1-based) of the window's fields, set by draw_copy_window.
struct CopyWindowLayout {
    int bottom = 17;  // Y: the console row just below the window
    int action_row() const { return bottom - 9; }
    int source_row() const { return bottom - 6; }
    int destination_row() const { return bottom - 4; }
    int message_row() const { return bottom - 2; }
};

extern CopyWindowLayout copy_window;

inline constexpr int ACTION_COLUMN = 3;
inline constexpr int BAR_COLUMN = 14;
inline constexpr int PERCENT_COLUMN = 36;
inline constexpr int BYTES_COLUMN = 45;
inline constexpr int FREE_COLUMN = 61;
inline constexpr int NAME_COLUMN = 12;
inline constexpr int MESSAGE_COLUMN = 3;
inline constexpr int FIELD_END_COLUMN = 74;

// Prints the window at the console cursor and records where its fields are.
void draw_copy_window();
// Blanks a field from its column up to column 74 and leaves the cursor at its start.
void clear_field(int column, int row);
// Puts the cursor where the window's printing ended.
void go_to_window_end();

// The engine's screen on the console.
class ProgressWindow : public CopyScreen {
  public:
    void draw_window() override;
    void show_action(std::string_view action) override;
    void show_source(std::string_view source) override;
    void show_destination(std::string_view destination) override;
    void show_free_space(uint64_t bytes) override;
    void show_start() override;
    void show_progress(uint64_t copied, uint64_t size) override;
    void show_complete(bool show_full_percentage) override;
    char ask_overwrite() override;
    bool ask_next_disk() override;
    void show_cursor(bool visible) override;
};

}  // namespace installer
