#include "calc/screens/constants_screen.h"

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "calc/constants.h"
#include "calc/display.h"
#include "calc/numbers.h"
#include "calc/screens/calculator.h"
#include "calc/screens/constants_text.h"
#include "calc/state.h"
#include "platform/gfx/graphics.h"
#include "platform/machine/machine.h"
#include "platform/shown/shown_text.h"
#include "services/program_files.h"
#include "ui/break_handler.h"
#include "ui/colours.h"
#include "ui/input.h"
#include "ui/screen_input.h"
#include "ui/widgets.h"

namespace calc {

namespace {

constexpr uint8_t ANIMATION_COLOUR = ui::panel_colour(ui::BLACK, ui::GREEN);
constexpr int SLIDE_PANELS = 75;

constexpr std::string_view PAGE1_TITLE = "                              PHYSICAL CONSTANTS (1)";
constexpr std::string_view PAGE1_HEADS =
    "#          CONSTANT                    #  SYMBOL    VALUE           UNIT";
constexpr std::string_view PAGE2_TITLE = "                              PHYSICAL CONSTANTS (2)";
constexpr std::string_view PAGE2_HEADS =
    "          CONSTANT                     #  SYMBOL    VALUE        UNIT";

// Row number in a 3-character field, the function, a blank, the angle and °.
constexpr std::array<std::string_view, 15> ANGLE_NAMES = {
    "1  Sine 0\xF8",     "2  Sine 30\xF8",    "3  Sine 45\xF8",    "4  Sine 60\xF8",
    "5  Sine 90\xF8",    "6  Cosine 0\xF8",   "7  Cosine 30\xF8",  "8  Cosine 45\xF8",
    "9  Cosine 60\xF8",  "10 Cosine 90\xF8",  "11 Tangent 0\xF8",  "12 Tangent 30\xF8",
    "13 Tangent 45\xF8", "14 Tangent 60\xF8", "15 Tangent 90\xF8",
};
// Row number in a 13-character field and the value.
constexpr std::array<std::string_view, 15> ANGLE_VALUES = {
    "1            0",
    "2            1/2",
    "3            1/\xFB"
    "2",
    "4            \xFB"
    "3/2",
    "5            1",
    "6            1",
    "7            \xFB"
    "3/2",
    "8            1/\xFB"
    "2",
    "9            1/2",
    "10           0",
    "11           0",
    "12           1/\xFB"
    "3",
    "13           1",
    "14           \xFB"
    "3",
    "15           UNDEFINED",
};

using Rows = std::vector<std::string_view>;

constexpr int TEXT_LEFT_X = 10, TEXT_RIGHT_X = 320;
constexpr int FIRST_ROW = 2;

// The panels stop before the next one when a break is pending.
class Animation {
  public:
    void panel(int left, int top, int right, int bottom) {
        stopped_ = stopped_ || ui::break_pending != 0;
        if (stopped_) return;
        ui::draw_panel(left, top, right, bottom, ANIMATION_COLOUR);
        pc::delay(ANIMATION_PANEL_MS);
    }
    bool stopped() const { return stopped_; }

  private:
    bool stopped_ = false;
};

// An edge moves outward by step unless that takes it to limit or beyond.
int grown(int edge, int step, int limit) {
    const int moved = edge + step;
    return (step < 0 ? moved <= limit : moved >= limit) ? edge : moved;
}

void draw_rows(int x, const Rows& rows, int h) {
    for (std::size_t i = 0; i < rows.size(); ++i)
        gfx::outtextxy(x, h * (FIRST_ROW + static_cast<int>(i)) + 10 + h / 2, rows[i]);
}

void draw_page(std::string_view title, std::string_view heads, const Rows& left,
               const Rows& right) {
    gfx::settextstyle(gfx::SMALL_FONT, gfx::HORIZ_DIR, 5);
    ui::draw_panel(4, 10, 636, 470, ui::panel_colour(ui::BLACK, ui::YELLOW));
    const int h = gfx::textheight("H");
    gfx::setcolor(ui::YELLOW);
    draw_rows(TEXT_LEFT_X, left, h);
    gfx::setcolor(ui::GREEN);
    gfx::outtextxy(TEXT_LEFT_X, 10 + h / 2, title);
    gfx::outtextxy(TEXT_LEFT_X, h + 10 + h / 2, heads);
    gfx::setcolor(ui::LIGHT_RED);
    draw_rows(TEXT_RIGHT_X, right, h);
}

Rows rows_of(const std::array<std::string, LISTING_ROWS>& column) {
    return Rows(column.begin(), column.end());
}

void clear_screen() {
    gfx::setviewport(1, 1, 638, 478, 1);
    gfx::clearviewport();
    gfx::setviewport(0, 0, 639, 479, 1);
}

enum class PageExit { leave, next_page };

PageExit wait_on_first_page() {
    for (;;) {
        switch (ui::poll_screen_input()) {
            case ui::ScreenInput::right_press:
                return PageExit::leave;
            case ui::ScreenInput::left_press:
                ui::wait_for_release(0);
                return PageExit::next_page;
            case ui::ScreenInput::key:
                return ui::get_key() == 0x1B ? PageExit::leave : PageExit::next_page;
            case ui::ScreenInput::none:
                break;
        }
    }
}

void wait_on_second_page() {
    ui::wait_to_close([](int) { return true; });
}

}  // namespace

void constants_key() {
    convert_typed_digits();  // "1E" typed in HEX asks for constant 30
    const std::string& entry = state.entry_text;
    if (entry.empty() || entry == "0") {
        open_animation();
        ui::mouse.hide();
        show_constants_table();
        draw_calculator_screen();
        type_into_display("", false);
        ui::mouse.show();
        return;
    }
    // The constant is a decimal value like a result, whatever the base.
    put_decimal_entry(value_to_text(builtin_constant(constant_number(text_to_int32(entry)))));
}

void open_animation() {
    ui::mouse.hide();
    Animation animation;
    for (int k = 0; k < SLIDE_PANELS; ++k)
        animation.panel(129 - k, 61 + 2 * k, 609 - k, 121 + 2 * k);
    int left = 79, top = 209, right = 561, bottom = 251;
    while (!animation.stopped() && !(left == 1 && top == 1 && right == 639 && bottom == 479)) {
        animation.panel(left, top, right, bottom);
        left = grown(left, -2, 0);
        top = grown(top, -2, 0);
        right = grown(right, 2, 640);
        bottom = grown(bottom, 2, 480);
    }
    ui::mouse.show();
}

void show_constants_table() {
    const std::optional<ConstantsListing> listing =
        read_constants_listing(services::program_file(CONSTANTS_FILE));
    if (!listing) {
        ui::message_box(CONSTANTS_FILE_MISSING);
        return;
    }
    ui::mouse.hide();
    clear_screen();
    const Rows left = rows_of(listing->left), right = rows_of(listing->right);
    draw_page(PAGE1_TITLE, PAGE1_HEADS, left, right);
    ui::mouse.show();
    std::string shown_text = constants_table_text(left, right, true);
    const pc::ShownText shown({"the constants", [&shown_text] { return shown_text; }});
    if (wait_on_first_page() == PageExit::next_page) {
        ui::mouse.hide();
        const Rows names(ANGLE_NAMES.begin(), ANGLE_NAMES.end());
        const Rows values(ANGLE_VALUES.begin(), ANGLE_VALUES.end());
        draw_page(PAGE2_TITLE, PAGE2_HEADS, names, values);
        ui::mouse.show();
        shown_text = constants_table_text(names, values, false);
        wait_on_second_page();
    }
    ui::mouse.hide();
}

}  // namespace calc
