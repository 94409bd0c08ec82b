// What the graph module needs of the screen: boxes with lines of text, the input
// fields, the message, info and busy boxes, the pointer, the display of a graph
// and its printing. The break check of Interrupt is asked once per computed sample
// and once per evaluation of a root search.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "graph/interrupt.h"
#include "graph/settings.h"
#include "graph/state.h"

namespace graph {

struct Box {
    int left, top, right, bottom;
    int text_x;
};

inline constexpr Box GRAPH_DIALOG_BOX = {100, 100, 540, 340, 110};
inline constexpr Box COEFFICIENT_BOX = {140, 100, 500, 420, 150};
inline constexpr Box INFO_BOX = {20, 100, 620, 300, 28};
inline constexpr Box TRIG_ENTRY_BOX = {100, 100, 540, 200, 110};
inline constexpr int LINE_HEIGHT = 12;  // "H" in the small font at size 5
// The lines the info box shows below its three header lines.
inline constexpr int INFO_BOX_LINES = 13;

constexpr int line_y(const Box& box, int line) {
    return box.top + line * LINE_HEIGHT + LINE_HEIGHT / 2;
}

inline constexpr int HEADER_COLOUR = 2;
inline constexpr int TEXT_COLOUR = 9;

enum class Pointer { arrow, busy };

class Frontend : public Interrupt {
  public:
    // Saves the area and draws the box's panel; false when the area cannot be saved.
    virtual bool open_box(const Box& box) = 0;
    virtual void write_line(const Box& box, int line, std::string_view text, int colour) = 0;
    virtual void close_box() = 0;
    // Waits for a key (left in the buffer for the field); false for the right button.
    virtual bool wait_for_key() = 0;
    // The fields: -1 (or nothing) after Esc.
    virtual int32_t read_number(int x, int y) = 0;
    virtual int read_yes_no(int x, int y) = 0;  // 1 Y, 0 N
    virtual std::optional<long double> read_real(int x, int y) = 0;
    // The trigonometric equation field: an equation it accepts, or nothing after Esc.
    virtual std::optional<std::string> read_equation(int x, int y) = 0;

    // False when dismissed with Esc or the right button.
    virtual bool message(std::string_view text) = 0;
    virtual bool info_box(const std::vector<std::string>& lines) = 0;
    virtual void busy_open(std::string_view text) = 0;
    virtual void busy_close() = 0;
    virtual void set_pointer(Pointer pointer) = 0;

    // Draws the graph as the menu's "Display Graph" does, lets the cursor be read,
    // then puts the calculator back; false when plotting was cancelled.
    virtual bool display(const GraphState& state, const Settings& s, const World& w) = 0;
    // Saves the graph as Display draws it to a picture file and says where.
    virtual void print_graph(const GraphState& state, const Settings& s, const World& w) = 0;
};

}  // namespace graph
