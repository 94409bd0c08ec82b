// Brings a terminal from what it shows to the machine's 80 x 25 text screen with as
// little output as it can: only changed cells are written, and a block of rows that
// moved up or down is scrolled by the terminal instead of being redrawn.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "platform/machine/machine.h"

namespace pc::tty {

// The ANSI colour number (0..7) of a PC colour (0..7: black, blue, green, cyan, red,
// magenta, brown, light grey).
int ansi_colour(int pc_colour);
// The SGR sequence that sets a text attribute (foreground, background, blink).
std::string sgr_for_attribute(uint8_t attribute);

// The rows of the text screen down to the cursor as plain UTF-8 lines, trailing blanks
// dropped: what stays on the terminal after a program that leaves its text on purpose.
std::string plain_lines_to_cursor(const Display& display);

class TextRenderer {
  public:
    // The output that makes a terminal of the given size show the screen; the screen
    // is drawn from the top-left corner and clipped to the terminal.
    std::string update(const Display& display, int terminal_columns, int terminal_rows);
    // Forgets what the terminal shows (after it was cleared or resized).
    void invalidate();

  private:
    static constexpr uint32_t UNKNOWN = 0xFFFFFFFF;
    struct Cursor {
        int column = -1, row = -1;
        bool visible = false;
        friend bool operator==(const Cursor&, const Cursor&) = default;
    };

    void scroll_moved_rows(const Display& display, int rows, std::string& out);
    void draw_changed_cells(const Display& display, int columns, int rows, std::string& out);
    void move_to(int column, int row, std::string& out);
    uint32_t& shown(int column, int row) { return shown_[row * TEXT_COLUMNS + column]; }

    std::array<uint32_t, TEXT_COLUMNS* TEXT_ROWS> shown_ = filled_unknown();
    int attribute_ = -1;          // the terminal's current SGR attribute, -1 when unknown
    int column_ = -1, row_ = -1;  // where the terminal's cursor is, -1 when unknown
    Cursor cursor_;               // the cursor as last shown
    bool cursor_known_ = false;

    static std::array<uint32_t, TEXT_COLUMNS * TEXT_ROWS> filled_unknown();
};

}  // namespace pc::tty
