// What the graph module needs of the screen: boxes with lines of text, the input
// fields, the message, info and busy boxes, the pointer, the display of a graph
// and its printing, handed in by the screens as plain functions. The break check
// is asked once per computed sample and once per evaluation of a root search.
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

struct Frontend {
    // Saves the area and draws the box's panel; false when the area cannot be saved.
    bool (*open_box)(const Box& box);
    void (*write_line)(const Box& box, int line, std::string_view text, int colour);
    void (*close_box)();
    // Waits for a key (left in the buffer for the field); false for the right button.
    bool (*wait_for_key)();
    // The fields: -1 (or nothing) after Esc.
    int32_t (*read_number)(int x, int y);
    int (*read_yes_no)(int x, int y);  // 1 Y, 0 N
    std::optional<long double> (*read_real)(int x, int y);
    // The trigonometric equation field: an equation it accepts, or nothing after Esc.
    std::optional<std::string> (*read_equation)(int x, int y);

    // False when dismissed with Esc or the right button.
    bool (*message)(std::string_view text);
    bool (*info_box)(const std::vector<std::string>& lines);
    void (*busy_open)(std::string_view text);
    void (*busy_close)();
    void (*set_pointer)(Pointer pointer);

    // Draws the graph as the menu's "Display Graph" does, lets the cursor be read,
    // then puts the calculator back; false when plotting was cancelled.
    bool (*display)(const GraphState& state, const Settings& s, const World& w);
    // Saves the graph as Display draws it to a picture file and says where.
    void (*print_graph)(const GraphState& state, const Settings& s, const World& w);

    // The break check, and the wait of the calling thread for the second core.
    bool (*cancelled)();
    void (*pause)();
};

// The front end's break check as the Interrupt the computations ask.
class FrontendInterrupt : public Interrupt {
  public:
    explicit FrontendInterrupt(const Frontend& ui) : ui_(ui) {}
    bool cancelled() override { return ui_.cancelled(); }
    void pause() override { ui_.pause(); }

  private:
    const Frontend& ui_;
};

}  // namespace graph
