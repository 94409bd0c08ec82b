#include "graph/screens/display_screen.h"

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <optional>
#include <string>

#include "graph/grid.h"
#include "graph/plot.h"
#include "graph/screens/break_check.h"
#include "graph/screens/extended_graph.h"
#include "graph/screens/graph_files.h"
#include "graph/screens/plotter_16.h"
#include "graph/screens/plotter_extended.h"
#include "platform/backend/print_scale.h"
#include "platform/fonts/fonts.h"
#include "platform/gfx/graphics.h"
#include "platform/machine/cp437.h"
#include "platform/machine/machine.h"
#include "platform/machine/pictures_folder.h"
#include "platform/machine/png.h"
#include "platform/machine/screen_image.h"
#include "platform/shown/shown_text.h"
#include "ui/break_handler.h"
#include "ui/input.h"
#include "ui/pointer_shapes.h"
#include "ui/screen_input.h"
#include "ui/widgets.h"

namespace graph {

namespace {

constexpr int KEY_ESC = 0x1B;
constexpr int READOUT_FOREGROUND = 15;
constexpr int READOUT_BACKGROUND = 11;

class BreakKeys : public Interrupt {
  public:
    bool cancelled() override { return break_cancelled(); }
};

void draw_axis_labels(const World& w, const Settings& s) {
    gfx::settextjustify(gfx::CENTER_TEXT, gfx::CENTER_TEXT);
    const int th = gfx::textheight("H"), tw = gfx::textwidth("H");
    const int cx = w.centre_x(), cy = w.centre_y();
    gfx::setcolor(COLOUR_AXIS_LETTERS);
    gfx::outtextxy(tw + 2, cy - 2 - th, "X'");
    gfx::outtextxy(638 - tw, cy - 2 - th, "X");
    gfx::outtextxy(cx - 7, th, "Y");
    gfx::outtextxy(cx - 7, w.height - th, "Y'");
    gfx::setcolor(COLOUR_AXES);
    gfx::settextstyle(gfx::DEFAULT_FONT, gfx::HORIZ_DIR, 1);
    gfx::settextjustify(gfx::LEFT_TEXT, gfx::CENTER_TEXT);
    for (const Tick& tick : y_ticks(w, s))
        if (!tick.label.empty()) gfx::outtextxy(cx + 4, tick.position, tick.label);
    gfx::settextstyle(gfx::DEFAULT_FONT, gfx::VERT_DIR, 1);
    gfx::settextjustify(gfx::CENTER_TEXT, gfx::TOP_TEXT);
    for (const Tick& tick : x_ticks(w, s)) gfx::outtextxy(tick.position, cy + 4, tick.label);
}

// Frame, background, grid, axes and labels; drawing is then inside the frame.
void draw_axes(const World& w, const Settings& s) {
    ui::mouse.hide();
    gfx::setcolor(COLOUR_AXES);
    gfx::setviewport(0, 0, w.width - 1, w.height - 1, 1);
    gfx::rectangle(0, 0, w.width - 1, w.height - 1);
    gfx::setviewport(1, 1, w.width - 2, w.height - 2, 1);
    gfx::setbkcolor(COLOUR_BACKGROUND);
    gfx::clearviewport();
    gfx::settextstyle(gfx::SMALL_FONT, gfx::HORIZ_DIR, 5);
    Plotter16 plotter;
    draw_grid_and_axes(w, s, plotter);
    draw_axis_labels(w, s);
}

void write_name(int x, int y, std::string_view name, int colour) {
    gfx::setcolor(colour);
    gfx::settextstyle(gfx::DEFAULT_FONT, gfx::HORIZ_DIR, 1);
    gfx::settextjustify(gfx::LEFT_TEXT, gfx::TOP_TEXT);
    gfx::outtextxy(x, y, name);
}

struct Curve {
    const Samples& samples;
    int colour, inverse_colour;
    const std::string &name, &inverse_name;
    int name_y;  // the inverse's name is one line below
};

bool plot_curve(const Curve& curve, bool with_inverse, const Settings& s, const World& w,
                Plotter& plotter, Interrupt& interrupt) {
    // The extended screen has no text.
    const bool names = s.show_names && !extended_screen_in_use();
    if (!plot_function(w, s, curve.samples.function, curve.colour, plotter, interrupt))
        return false;
    if (names) write_name(2, curve.name_y, curve.name, curve.colour);
    if (!with_inverse) return true;
    if (!plot_inverse(w, s, curve.samples.inverse, curve.inverse_colour, plotter, interrupt))
        return false;
    if (names) write_name(2, curve.name_y + 10, curve.inverse_name, curve.inverse_colour);
    return true;
}

}  // namespace

bool draw_graph_picture(const GraphState& state, const Settings& s, const World& w,
                        Interrupt& interrupt) {
    Plotter16 plotter_16;
    PlotterExtended plotter_extended;
    Plotter* plotter = &plotter_16;
    if (extended_screen_in_use()) {
        draw_extended_axes(w, s);
        plotter = &plotter_extended;
    } else {
        draw_axes(w, s);
    }
    const Labels& labels = state.labels;
    const bool inverse = !state.skip_inverse;
    if (state.overlay_mode &&
        !plot_curve({state.overlay, COLOUR_G, COLOUR_G_INVERSE, labels.g, labels.g_inverse, 75},
                    inverse, s, w, *plotter, interrupt))
        return false;
    if (!plot_curve({state.samples, COLOUR_F, COLOUR_F_INVERSE, labels.f, labels.f_inverse, 55},
                    inverse, s, w, *plotter, interrupt))
        return false;
    if (s.show_resolution && !extended_screen_in_use())
        write_name(3, 100, resolution_name(s.level), COLOUR_F);
    return true;
}

namespace {

// Text at a character cell (1-based) as the BIOS writes it in the 640 x 480
// mode: 8 x 16 cells over the graphics.
void console_text(int column, int row, const std::string& text) {
    gfx::viewporttype viewport;
    gfx::getviewsettings(viewport);
    gfx::setviewport(0, 0, gfx::getmaxx(), gfx::getmaxy(), 1);
    for (std::size_t i = 0; i < text.size(); ++i) {
        const int left = (column - 1 + int(i)) * 8, top = (row - 1) * 16;
        const uint8_t* glyph = &fonts::BITMAP_8X16[std::size_t(uint8_t(text[i])) * 16];
        for (int y = 0; y < 16; ++y)
            for (int x = 0; x < 8; ++x)
                gfx::putpixel(left + x, top + y,
                              (glyph[y] & (0x80 >> x)) ? READOUT_FOREGROUND : READOUT_BACKGROUND);
    }
    gfx::setviewport(viewport.left, viewport.top, viewport.right, viewport.bottom, viewport.clip);
}

std::string readout_line(CursorPoint point) {
    std::string line = cursor_text(point);
    line.erase(line.find_last_not_of(' ') + 1);
    return line;
}

// The live and the fixed cursor position until Esc or the right button.
void cursor_readout(const Settings& s, const World& w) {
    ui::mouse.set_shape(ui::POINTER_CROSS_HAIR);
    ui::mouse.show();
    int last_x = -1, last_y = -1;
    CursorPoint point{0, 0};
    ReadoutLine live, fixed;
    std::optional<CursorPoint> fixed_point;
    const pc::ShownText shown({"the readout",
                               [&] {
                                   if (!s.show_cursor) return std::string();
                                   const bool both = fixed_point && s.show_fixed_cursor;
                                   return readout_line(point) +
                                          (both ? "\n" + readout_line(*fixed_point) : "");
                               },
                               {},
                               true});
    for (;;) {
        ui::mouse.read_state();
        if (ui::mouse.x() != last_x || ui::mouse.y() != last_y) {
            last_x = ui::mouse.x();
            last_y = ui::mouse.y();
            point = cursor_point(w, s, last_x, last_y);
            if (s.show_cursor) console_text(2, 2, live.next(cursor_text(point)));
        }
        const ui::ScreenInput input = ui::poll_screen_input();
        if (input == ui::ScreenInput::left_press) {
            ui::wait_for_release(0);
            fixed_point = point;
            if (s.show_fixed_cursor) console_text(2, 3, fixed.next(cursor_text(point)));
        } else if (input == ui::ScreenInput::right_press) {
            ui::wait_for_release(1);
            break;
        } else if (input == ui::ScreenInput::key && (ui::read_key() & 0xFF) == KEY_ESC) {
            break;
        }
    }
    ui::mouse.set_shape(ui::POINTER_ARROW);
}

// The calculator under the selector keypad, both displays cleared.
void restore_calculator(const CalculatorScreen& calculator) {
    ui::mouse.hide();
    gfx::setviewport(0, 0, gfx::getmaxx(), gfx::getmaxy(), 1);
    calculator.redraw();
    calculator.redraw_selector();
    ui::mouse.show();
}

// Creates graph-NNN.png in folder under the next free number; its path, or
// nothing when it could not be written.
std::optional<std::filesystem::path> write_picture(const std::filesystem::path& folder,
                                                   const pc::RgbImage& image) {
    const std::string bytes = pc::encode_png(image);
    for (int tries = 0; tries < 1000; ++tries) {
        const std::filesystem::path path = pc::next_numbered_picture(folder, "graph");
        const int error = pc::write_new_file(path, bytes);
        if (error == EEXIST) continue;  // taken meanwhile
        if (error != 0) break;
        return path;
    }
    return std::nullopt;
}

// The folder as a user finds it: absolute, without a trailing separator, in the
// screen's characters.
std::string shown_folder(const std::filesystem::path& folder) {
    std::error_code error;
    std::filesystem::path absolute = std::filesystem::absolute(folder, error).lexically_normal();
    if (error) absolute = folder;
    if (!absolute.has_filename() && absolute != absolute.root_path())
        absolute = absolute.parent_path();
    return pc::utf8_to_cp437(absolute.string());
}

// The message with the folder's front cut to "..." where it is wider than the box.
std::string saved_message(const std::string& before, const std::string& folder) {
    constexpr int WIDEST = 580;  // inside the message box's frame
    gfx::settextstyle(gfx::SMALL_FONT, gfx::HORIZ_DIR, 5);
    std::string shown = folder;
    while (gfx::textwidth(before + shown) > WIDEST && shown.size() > 3)
        shown = "..." + shown.substr(std::min(shown.size(), std::size_t(4)));
    return before + shown;
}

}  // namespace

bool display_graph(const GraphState& state, const Settings& s, const World& w,
                   const CalculatorScreen& calculator) {
    ui::mouse.hide();
    ui::computation_in_progress = 1;
    ui::keep_pointer_hidden = 1;
    BreakKeys break_keys;
    const bool completed = draw_graph_picture(state, s, w, break_keys);
    if (extended_screen_in_use()) {
        if (completed) wait_on_extended_screen();
        leave_extended_screen();
    } else if (completed) {
        cursor_readout(s, w);
    }
    ui::keep_pointer_hidden = 0;
    ui::computation_in_progress = 0;
    restore_calculator(calculator);
    return completed;
}

void save_graph_picture(const GraphState& state, const Settings& s, const World& w,
                        const CalculatorScreen& calculator) {
    ui::mouse.hide();
    NoInterrupt drawn_whole;
    const pc::TextCapture texts;
    draw_graph_picture(state, s, w, drawn_whole);
    const pc::Machine& machine = pc::machine();
    const std::filesystem::path folder = pc::pictures_folder();
    const std::optional<std::filesystem::path> saved = write_picture(
        folder, pc::enlarged(pc::render_screen(machine.display, machine.mouse), pc::print_scale()));
    if (saved) write_graph_files(*saved, {state, s, w}, texts.texts());
    if (extended_screen_in_use()) leave_extended_screen();
    restore_calculator(calculator);
    ui::message_box(saved
                        ? saved_message("Graph Saved As " + saved->filename().string() + " In ",
                                        shown_folder(saved->parent_path()))
                        : saved_message("ERROR  :Can't Save The Graph In ", shown_folder(folder)));
}

}  // namespace graph
