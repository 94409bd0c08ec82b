#include "graph/screens/screen_frontend.h"

#include "graph/screens/break_check.h"
#include "graph/screens/display_screen.h"
#include "graph/trig_equation.h"
#include "platform/gfx/graphics.h"
#include "platform/machine/events.h"
#include "ui/break_handler.h"
#include "ui/input.h"
#include "ui/pointer_shapes.h"
#include "ui/screen_input.h"
#include "ui/widgets.h"

namespace graph {

namespace {

constexpr uint8_t BOX_COLOUR = 0xEB;
constexpr int POINTER_BUSY = ui::POINTER_RING;
constexpr int FIELD_BACKGROUND = 11;

void small_text() {
    gfx::settextstyle(gfx::SMALL_FONT, gfx::HORIZ_DIR, 5);
    gfx::settextjustify(gfx::LEFT_TEXT, gfx::TOP_TEXT);
}

std::optional<ui::SavedArea> open_panel(const Box& box) {
    ui::mouse.hide();
    std::optional<ui::SavedArea> area =
        ui::SavedArea::save(box.left, box.top, box.right, box.bottom);
    if (!area) return area;
    small_text();
    ui::draw_panel(box.left, box.top, box.right, box.bottom, BOX_COLOUR);
    return area;
}

void close_panel(std::optional<ui::SavedArea>& area) {
    if (!area) return;
    ui::mouse.hide();
    area->restore();
    area.reset();
    ui::mouse.show();
}

void write_at(int x, int y, std::string_view text, int colour) {
    ui::mouse.hide();
    gfx::setcolor(colour);
    gfx::outtextxy(x, y, text);
}

// The equation field's area, cleared before each echo of its text.
void echo_equation(int x, int y, const std::string& text) {
    ui::mouse.hide();
    gfx::setfillstyle(gfx::SOLID_FILL, FIELD_BACKGROUND);
    gfx::bar(x, y + 1, x + 162, y + 15);
    gfx::setcolor(TEXT_COLOUR);
    gfx::outtextxy(x, y, text);
}

// A right button still held when a field returns is waited out.
void wait_out_right_button() {
    ui::mouse.read_state();
    if (ui::mouse.buttons() & 2) ui::wait_for_release(1);
}

// What the open boxes cover, and the calculator the module runs over.
std::optional<ui::SavedArea> box_area;
std::optional<ui::SavedArea> busy_area;
CalculatorScreen calculator_in_use;

bool open_box(const Box& box) {
    box_area = open_panel(box);
    if (!box_area) ui::mouse.show();
    return box_area.has_value();
}

void write_line(const Box& box, int line, std::string_view text, int colour) {
    write_at(box.text_x, line_y(box, line), text, colour);
}

void close_box() {
    close_panel(box_area);
}

bool wait_for_key() {
    ui::mouse.show();
    for (;;) {
        switch (ui::poll_screen_input()) {
            case ui::ScreenInput::right_press:
                ui::wait_for_release(1);
                return false;
            case ui::ScreenInput::left_press:
                ui::wait_for_release(0);
                break;
            case ui::ScreenInput::key:
                return true;
            case ui::ScreenInput::none:
                break;
        }
    }
}

int32_t read_number(int x, int y) {
    gfx::setcolor(TEXT_COLOUR);
    const int32_t value = ui::prompt_integer(x, y);
    wait_out_right_button();
    return value;
}

int read_yes_no(int x, int y) {
    const int answer = ui::prompt_yes_no();
    if (answer >= 0) write_at(x, y, answer == 1 ? "Y" : "N", TEXT_COLOUR);
    ui::mouse.show();
    wait_out_right_button();
    return answer;
}

std::optional<long double> read_real(int x, int y) {
    gfx::setcolor(TEXT_COLOUR);
    const std::optional<long double> value = ui::prompt_real(x, y);
    wait_out_right_button();
    return value;
}

std::optional<std::string> read_equation(int x, int y) {
    EquationField field;
    echo_equation(x, y, field.text());
    EquationField::Outcome outcome;
    while ((outcome = field.key(ui::get_key())) != EquationField::Outcome::done &&
           outcome != EquationField::Outcome::cancelled) {
        if (outcome == EquationField::Outcome::beep) ui::error_beep();
        echo_equation(x, y, field.text());
    }
    ui::mouse.show();
    wait_out_right_button();
    if (outcome == EquationField::Outcome::cancelled) return std::nullopt;
    return field.text();
}

bool message(std::string_view text) {
    return !ui::message_box(text);
}

bool info_box(const std::vector<std::string>& lines) {
    std::optional<ui::SavedArea> area = open_panel(INFO_BOX);
    if (!area) {
        ui::mouse.show();
        return true;
    }
    const std::string_view header[] = {"                  GRAPHIC EQUATIONS",
                                       "STATUS :Waiting For A Key-Press", ""};
    for (int k = 0; k < 3; ++k) write_at(30, line_y(INFO_BOX, k), header[k], HEADER_COLOUR);
    for (std::size_t i = 0; i < lines.size() && i < std::size_t(INFO_BOX_LINES); ++i)
        write_line(INFO_BOX, 3 + int(i), lines[i], TEXT_COLOUR);
    ui::mouse.show();
    const bool dismissed_with_esc = ui::wait_click_or_key() == 1;
    close_panel(area);
    return !dismissed_with_esc;
}

void set_pointer(Pointer pointer) {
    ui::mouse.set_shape(pointer == Pointer::busy ? POINTER_BUSY : ui::POINTER_ARROW);
}

void busy_open(std::string_view text) {
    set_pointer(Pointer::busy);
    ui::mouse.hide();
    busy_area = ui::SavedArea::save(110, 200, 530, 280);
    if (busy_area) {
        ui::draw_panel(110, 200, 530, 280, BOX_COLOUR);
        write_at(130, 230, text, TEXT_COLOUR);
    }
    ui::mouse.show();
    ui::computation_in_progress = 1;
}

void busy_close() {
    ui::computation_in_progress = 0;
    close_panel(busy_area);
    set_pointer(Pointer::arrow);
}

bool display(const GraphState& state, const Settings& s, const World& w) {
    return display_graph(state, s, w, calculator_in_use);
}

void print_graph(const GraphState& state, const Settings& s, const World& w) {
    save_graph_picture(state, s, w, calculator_in_use);
}

bool cancelled() {
    return break_cancelled();
}

void pause() {
    pc::take_waiting_events();
    pause_briefly();
}

}  // namespace

Frontend screen_frontend(const CalculatorScreen& calculator) {
    calculator_in_use = calculator;
    return {open_box,    write_line,    close_box,   wait_for_key, read_number, read_yes_no,
            read_real,   read_equation, message,     info_box,     busy_open,   busy_close,
            set_pointer, display,       print_graph, cancelled,    pause};
}

}  // namespace graph
