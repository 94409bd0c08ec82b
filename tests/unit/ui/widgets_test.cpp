#include "ui/widgets.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <deque>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>

#include "platform/gfx/graphics.h"
#include "platform/machine/keys.h"
#include "ui/input.h"
#include "unit/ui/step_backend.h"

namespace {

using testing_support::fresh_machine;
using testing_support::fresh_steps;
using testing_support::StepBackend;

// LC_ALL for one test, as the user's environment would set it.
class ScopedNumericLocale {
  public:
    explicit ScopedNumericLocale(const char* name) {
        if (const char* old = std::getenv("LC_ALL")) saved_ = old;
        setenv("LC_ALL", name, 1);
    }
    ~ScopedNumericLocale() {
        if (saved_)
            setenv("LC_ALL", saved_->c_str(), 1);
        else
            unsetenv("LC_ALL");
    }

  private:
    std::optional<std::string> saved_;
};

class WidgetsTest : public ::testing::Test {
  protected:
    void SetUp() override {
        fresh_steps();
        int driver = gfx::VGA, mode = gfx::VGAHI;
        gfx::initgraph(driver, mode, "");
        ui::mouse = ui::Mouse();
        ui::mouse.standard_setup();
    }

    static int pixel(int x, int y) { return pc::machine().display.pixels[y * 640 + x]; }

    static StepBackend& steps() { return static_cast<StepBackend&>(*pc::machine().backend); }
    static void type(const std::string& keys) {
        for (char c : keys) {
            steps().steps.push_back([c] { pc::post_key(pc::stroke_for_char(uint8_t(c))); });
        }
    }
    static void act(std::function<void()> step) { steps().steps.push_back(std::move(step)); }
    // A fresh machine whose clipboard holds text, and the keys of a paste between two
    // typed texts.
    static void paste_between(const char* text, const char* paste_key, const std::string& before,
                              const std::string& after) {
        fresh_steps().clipboard_text = text;
        type(before);
        act([paste_key] { pc::post_key(*pc::stroke_from_name(paste_key)); });
        type(after);
    }
    // Beeps so far, from the time the speaker has sounded (error_beep is 60 ms).
    static int error_beeps() { return int(steps().clock_ms / 60); }
};

TEST_F(WidgetsTest, PanelHasBlackOutlineShadowAndHighlightWithSharedCornersLight) {
    ui::draw_panel(100, 100, 200, 150, 0x2B);
    EXPECT_EQ(pixel(100, 100), 11);  // outline
    EXPECT_EQ(pixel(200, 150), 11);
    EXPECT_EQ(pixel(150, 149), 6);  // shadow, two pixels wide
    EXPECT_EQ(pixel(150, 148), 6);
    EXPECT_EQ(pixel(199, 120), 6);
    EXPECT_EQ(pixel(150, 101), 13);  // highlight
    EXPECT_EQ(pixel(101, 120), 13);
    EXPECT_EQ(pixel(199, 101), 13);  // the two corners both edges reach
    EXPECT_EQ(pixel(101, 149), 13);
    EXPECT_EQ(pixel(150, 125), 11);  // the face
    EXPECT_EQ(gfx::getcolor(), 2);   // left at the text colour
}

TEST_F(WidgetsTest, PressedButtonMovesItsLabelOneDownAndRight) {
    gfx::settextstyle(gfx::DEFAULT_FONT, gfx::HORIZ_DIR, 1);
    auto label_left = [](int state) {
        ui::draw_button(0, 0, 40, 40, state, "H", 0x2B, 0);
        for (int x = 3; x < 38; ++x)
            for (int y = 3; y < 38; ++y)
                if (pixel(x, y) == 2) return std::pair(x, y);
        return std::pair(-1, -1);
    };
    auto raised = label_left(0);
    auto pressed = label_left(1);
    EXPECT_EQ(pressed.first, raised.first + 1);
    EXPECT_EQ(pressed.second, raised.second + 1);
    EXPECT_EQ(pixel(1, 1), 6);  // pressed: one-pixel shadow top and left
    EXPECT_EQ(pixel(2, 2), 11);
}

TEST_F(WidgetsTest, UnderlineSitsUnderTheChosenCharacter) {
    gfx::settextstyle(gfx::DEFAULT_FONT, gfx::HORIZ_DIR, 1);
    ui::draw_button(0, 0, 60, 30, 0, "AB", 0x27, 2);
    // Label at x = (60 - 16) / 2 = 22, y = 15; the line under "B" spans 30..38 at y 19.
    EXPECT_EQ(pixel(30, 19), 11);
    EXPECT_EQ(pixel(38, 19), 11);
    EXPECT_NE(pixel(26, 19), 11);
}

TEST_F(WidgetsTest, PressButtonCountsOnlyAReleaseInside) {
    struct Case {
        int release_x, release_y;
        ui::Press result;
    } cases[] = {{10, 10, ui::Press::clicked},
                 {100, 100, ui::Press::released_outside},
                 {20, 20, ui::Press::clicked}};
    for (const Case& c : cases) {
        pc::post_mouse_move(10, 10);
        pc::post_mouse_button(0, true);
        act([c] { pc::post_mouse_move(c.release_x, c.release_y); });
        act([] { pc::post_mouse_button(0, false); });
        EXPECT_EQ(ui::press_button(0, 0, 20, 20, "X", 0x2B, 0), c.result) << c.release_x;
    }
}

TEST_F(WidgetsTest, PressOutsideTheButtonLeavesItUngrabbed) {
    pc::post_mouse_move(50, 50);
    EXPECT_EQ(ui::press_button(0, 0, 20, 20, "X", 0x2B, 0), ui::Press::missed);
}

TEST_F(WidgetsTest, ClickInTableFindsTheFirstButtonUnderThePress) {
    struct Row {
        int left, top, right, bottom;
        std::string_view label;
        uint8_t colour;
    };
    // The second and third overlap: the table's order decides.
    constexpr Row ROWS[] = {
        {0, 0, 20, 20, "A", 0x2B}, {40, 0, 60, 20, "B", 0x2B}, {50, 0, 70, 20, "C", 0x2B}};
    struct Case {
        int press_x, release_x;
        ui::Press press;
        std::size_t index;
    } cases[] = {{10, 10, ui::Press::clicked, 0},
                 {55, 45, ui::Press::clicked, 1},
                 {65, 65, ui::Press::clicked, 2},
                 {45, 200, ui::Press::released_outside, 1},
                 {30, 30, ui::Press::missed, 0}};  // last: its steps are never taken
    for (const Case& c : cases) {
        pc::post_mouse_move(c.press_x, 10);
        pc::post_mouse_button(0, true);
        act([c] { pc::post_mouse_move(c.release_x, 10); });
        act([] { pc::post_mouse_button(0, false); });
        const ui::TableClick click = ui::click_in_table<Row>(ROWS, 0);
        EXPECT_EQ(click.press, c.press) << c.press_x;
        if (c.press != ui::Press::missed) {
            EXPECT_EQ(click.index, c.index) << c.press_x;
        }
    }
}

TEST_F(WidgetsTest, MessageBoxTellsACancelFromAnAnswer) {
    struct Case {
        std::function<void()> answer;
        bool cancelled;
        const char* name;
    } cases[] = {
        {[] { pc::post_key(pc::stroke_for_char('\r')); }, false, "Enter"},
        {[] { pc::post_key(pc::stroke_for_char('\x1b')); }, true, "Esc"},
        {[] { pc::post_mouse_button(1, true); }, true, "right button"},
        {[] { pc::post_mouse_button(0, true); }, false, "left button"},
    };
    for (const Case& c : cases) {
        act(c.answer);
        act([] {
            pc::post_mouse_button(0, false);
            pc::post_mouse_button(1, false);
        });
        EXPECT_EQ(ui::message_box("Note"), c.cancelled) << c.name;
    }
}

TEST_F(WidgetsTest, PopupPutsBackWhatItCovered) {
    for (int x = 0; x < 640; ++x) gfx::putpixel(x, 100, x % 16);
    std::vector<uint8_t> before = pc::machine().display.pixels;
    gfx::settextstyle(gfx::SANS_SERIF_FONT, gfx::HORIZ_DIR, 3);
    ASSERT_EQ(ui::open_popup(50, 50, 300, 200, 0xCB), 1);
    gfx::settextstyle(gfx::TRIPLEX_FONT, gfx::HORIZ_DIR, 1);
    EXPECT_NE(pc::machine().display.pixels, before);
    ui::close_popup(50, 50);
    EXPECT_EQ(pc::machine().display.pixels, before);
    gfx::textsettingstype text;
    gfx::gettextsettings(text);
    EXPECT_EQ(text.font, gfx::SANS_SERIF_FONT);
    EXPECT_EQ(text.charsize, 3);
}

TEST_F(WidgetsTest, IntegerFieldTakesDigitsAndBeepsAtTheRest) {
    struct Case {
        std::string keys;
        int32_t value;
        int beeps;
    } cases[] = {
        {"123\r", 123, 0},
        {"1a2\r", 12, 1},
        {"12\b3\r", 13, 0},
        {"\r7\r", 7, 0},  // Enter on an empty field starts again
        {"\x1b", -1, 0},
        {"1234567890123456\r", INT32_MAX, 1},  // a full field beeps for Enter too
        {"12345678901234567\x1b", -1, 2},
    };
    for (const Case& c : cases) {
        fresh_steps();
        type(c.keys);
        EXPECT_EQ(ui::prompt_integer(10, 10), c.value) << c.keys;
        EXPECT_EQ(error_beeps(), c.beeps) << c.keys;
    }
}

TEST_F(WidgetsTest, RealFieldTakesOnePointAndToggledSign) {
    struct Case {
        std::string keys;
        std::optional<long double> value;  // nothing: cancelled
    } cases[] = {
        {"12.5\r", 12.5L}, {"1..5\r", 1.5L}, {"-3\r", -3},
        {"--3\r", 3},      {"-5\b7\r", 7},   {"\x1b", std::nullopt},
    };
    for (const Case& c : cases) {
        fresh_steps();
        type(c.keys);
        EXPECT_EQ(ui::prompt_real(10, 10), c.value) << c.keys;
    }
}

// Shift+Ins and Ctrl+V type the clipboard into a number field when it is a number
// the field takes and fits; otherwise the field beeps and keeps what it held. A 9
// and Enter follow each paste.
TEST_F(WidgetsTest, NumberFieldsTakeAPastedNumberThatFits) {
    ScopedNumericLocale c_locale("C");
    const struct {
        const char* clipboard;
        std::string before;
        int32_t integer;
        int beeps;
        long double real;
    } cases[] = {
        {"1,234", "", 12349, 0, 12349},
        {"12\n", "3", 3129, 0, 3129},
        {"2.5", "", 9, 1, 2.59L},  // the integer field has no point
        {"-7", "", 9, 1, -79},     // nor a sign
        {"3,14", "", 9, 1, 9},     // a comma that groups nothing
        {"12a", "", 9, 1, 9},
        {"1e3", "", 9, 1, 9},
        {"123456789012345678901", "", 9, 1, 9},                     // longer than either field
        {"123456789012345", "1", INT32_MAX, 2, 11234567890123459},  // fills the integer field
        {"1234567890", "1234567890", INT32_MAX, 1, 12345678901234567890.0L},  // fills the real one
    };
    for (const auto& c : cases) {
        paste_between(c.clipboard, "Ctrl+V", c.before, "9\r");
        EXPECT_EQ(ui::prompt_integer(10, 10), c.integer) << c.clipboard;
        EXPECT_EQ(error_beeps(), c.beeps) << c.clipboard;
        paste_between(c.clipboard, "Ctrl+V", c.before, "9\r");
        EXPECT_EQ(ui::prompt_real(10, 10), c.real) << c.clipboard;
    }
}

TEST_F(WidgetsTest, ShiftInsPastesTooAndARealTakesOneSignAndOnePoint) {
    ScopedNumericLocale c_locale("C");
    const struct {
        const char* clipboard;
        std::string before;
        long double value;
    } cases[] = {
        {"-2.5", "", -2.5L},
        {"-2.5", "1", 1},     // a sign after digits is refused
        {".5", "1.", 1},      // a second point is refused
        {"5", "-1.", -1.5L},  // the typed sign stays
    };
    for (const auto& c : cases) {
        paste_between(c.clipboard, "Shift+Ins", c.before, "\r");
        EXPECT_EQ(ui::prompt_real(10, 10), c.value) << c.clipboard << " after " << c.before;
    }
}

TEST_F(WidgetsTest, YesNoFieldBeepsAtOtherKeys) {
    type("xyN");
    EXPECT_EQ(ui::prompt_yes_no(), 1);
    EXPECT_EQ(ui::prompt_yes_no(), 0);
    EXPECT_EQ(error_beeps(), 1);
    type("\x1b");
    EXPECT_EQ(ui::prompt_yes_no(), -1);
}

TEST_F(WidgetsTest, ExtendedKeyGivesZeroOnceAndNoLetterAfter) {
    act([] { pc::post_key(*pc::stroke_from_name("Ins")); });
    act([] { pc::post_key(*pc::stroke_from_name("y")); });
    EXPECT_EQ(ui::get_key(), 0);
    EXPECT_EQ(ui::get_key(), 'y');  // Insert's scan code 52h ("R") is not handed on
}

}  // namespace
