#include "physics/screens/periodic_browser.h"

#include <optional>

#include "physics/chart_cells.h"
#include "physics/database.h"
#include "physics/screens/element_views.h"
#include "physics/screens/periodic_chart.h"
#include "platform/gfx/graphics.h"
#include "platform/machine/key_words.h"
#include "platform/shown/shown_text.h"
#include "ui/colours.h"
#include "ui/input.h"
#include "ui/saved_area.h"
#include "ui/screen_input.h"
#include "ui/widgets.h"

namespace physics {

int16_t element_popup_open = 0;
int16_t popup_out_of_memory = 0;

namespace {

constexpr int POPUP_LEFT = 200, POPUP_TOP = 120, POPUP_RIGHT = 440, POPUP_BOTTOM = 360;

std::optional<ui::SavedArea> popup_area;
// The element page while it is shown, for Ctrl+Ins and speech.
std::optional<pc::ShownText> shown_page;

// Drops the popup's saved picture without putting it back.
void discard_popup() {
    popup_area.reset();
    element_popup_open = 0;
}

void clear_page() {
    ui::mouse.hide();
    gfx::setfillstyle(gfx::SOLID_FILL, ui::SILVER);
    gfx::bar(1, 1, 638, 478);
    ui::mouse.show();
}

// Digits read until Enter or Esc, without echo.
int16_t typed_number() {
    TypedNumber typed;
    for (;;) {
        const uint16_t word = ui::read_key();
        if (word == pc::KEY_ESC) return PICK_CANCEL;
        if (word == pc::KEY_ENTER) return typed.value();
        if (!typed.add(char(word & 0xFF))) ui::error_beep();
    }
}

// The element whose cell holds the point where the left button was let go.
int clicked_element() {
    ui::wait_for_release(0);
    return element_at(ui::mouse.x(), ui::mouse.y());
}

}  // namespace

void element_popup(bool open) {
    if (open) {
        popup_area = ui::SavedArea::save(POPUP_LEFT, POPUP_TOP, POPUP_RIGHT, POPUP_BOTTOM);
        if (!popup_area) {
            popup_out_of_memory = 1;
            return;
        }
        ui::mouse.hide();
        gfx::setfillstyle(gfx::SOLID_FILL, ui::GREEN);
        gfx::setcolor(ui::YELLOW);
        gfx::bar3d(POPUP_LEFT + 1, POPUP_TOP + 1, POPUP_RIGHT - 1, POPUP_BOTTOM - 1, 0, 0);
        element_popup_open = 1;
    } else {
        ui::mouse.hide();
        if (element_popup_open) {
            popup_area->restore();
            discard_popup();
        }
    }
    ui::mouse.show();
}

int16_t pick_element() {
    for (;;) {
        switch (ui::poll_screen_input()) {
            case ui::ScreenInput::right_press:
                ui::wait_for_release(1);
                return PICK_CANCEL;
            case ui::ScreenInput::left_press:
                if (const int element = clicked_element()) return int16_t(element);
                break;
            case ui::ScreenInput::key:
                return typed_number();
            case ui::ScreenInput::none:
                break;
        }
    }
}

int open_element_view(int16_t n, int mode, const std::string& program_directory) {
    if (mode == ELEMENTARY_VIEW) {
        element_popup(true);
        if (popup_out_of_memory) {
            popup_out_of_memory = 0;
            ui::message_box("ERROR  :Out Of Memory");
            return 0;
        }
    } else {
        clear_page();
    }
    if (!open_periodic_database(program_directory)) {
        ui::message_box("Error reading Database file \"Periodic.Dbs\"!");
        if (mode == ELEMENTARY_VIEW) discard_popup();
        return 0;
    }
    if (read_element_record(n)) {
        if (mode == ADVANCED_VIEW) {
            shown_page.emplace(pc::ShownContent{
                "the element page", [text = element_page_text(element_record)] { return text; }});
        }
        draw_element_details(mode);
    } else
        ui::message_box("There is no such element in the Database!");
    close_periodic_database();
    return 1;
}

void close_element_view(int mode) {
    shown_page.reset();
    if (mode == ELEMENTARY_VIEW)
        element_popup(false);
    else
        draw_periodic_chart();
}

void browse_periodic_table(int mode, const std::string& program_directory) {
    // The chart hides the calculator: its display is not what Ctrl+Ins copies here.
    const pc::ShownText chart({"the chart", [] { return std::string(); }});
    draw_periodic_chart();
    bool view_open = false;
    for (;;) {
        const int16_t picked = pick_element();
        if (picked == PICK_NOTHING) continue;
        if (picked == PICK_CANCEL) {
            if (!view_open) return shown_page.reset();
            close_element_view(mode);
            view_open = false;
            continue;
        }
        if (view_open) close_element_view(mode);
        view_open = true;
        if (!open_element_view(picked, mode, program_directory)) return shown_page.reset();
    }
}

}  // namespace physics
