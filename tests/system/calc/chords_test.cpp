// Alt chords on the keypad: each computes what its button computes, Shift picks the
// second key of a letter, and the button is seen pressed and raised again.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "calc/calc_system.h"
#include "calc_screens/calculator_run.h"

namespace calc_system_test {
namespace {

using namespace button;

constexpr Button SIGN_BUTTON = SIGN;
constexpr Button HEX_BUTTON = HEX;
constexpr Button ACOS{270, 230, 330, 260};
constexpr Button X_SQUARED{420, 190, 450, 220};
constexpr Button M_PLUS{110, 390, 140, 420};
constexpr Button AND{250, 310, 300, 340};

struct ChordCase {
    std::string before;  // typed first
    std::string chord;   // the key name of the chord
    Button button;       // the button it stands for
    std::string after;   // typed after it
    std::string shown;   // what both show at the end
};

TEST(CalculatorChordTest, AChordComputesWhatItsButtonComputes) {
    const ChordCase cases[] = {
        // Degrees are the starting unit; the values are those of the 80-bit functions.
        {"text 30\n", "Alt+S", SIN, "", "0.49999999999999998"},
        {"text 0.5\n", "Alt+Shift+S", ASIN, "", "30.000000000000001"},
        {"text 0.5\n", "Alt+Shift+C", ACOS, "", "60.000000000000002"},
        {"text 12\n", "Alt+W", X_SQUARED, "", "144"},
        {"text 5\n", "Alt+-", SIGN_BUTTON, "", "-5"},
        {"text 255\n", "Alt+6", HEX_BUTTON, "", "FF"},
        {"text 12\n", "Alt+B", AND, "text 10\nkey Enter\n", "8"},
        // The quick memory: x►M, CA, M+ adds to it, RM brings it back.
        {"text 5\n" + click(TO_M) + "key O\ntext 2\n", "Alt+=", M_PLUS, "key O\n" + click(RM), "7"},
        {"text 5\n", "Alt+Shift+M", TO_M, "key O\n" + click(RM), "5"},
        {"text 5\n" + click(TO_M) + "key O\n", "Alt+Shift+R", RM, "", "5"},
    };
    for (const ChordCase& c : cases) {
        const auto by_chord = run_calculator(c.before + "key " + c.chord + "\n" + c.after);
        const auto by_click = run_calculator(c.before + click(c.button) + c.after);
        EXPECT_EQ(last_display_text(by_chord), c.shown) << c.chord;
        EXPECT_EQ(display_texts(by_chord), display_texts(by_click)) << c.chord;
    }
}

TEST(CalculatorChordTest, ShiftIsReadWithTheKeyAndNotLeftHeld) {
    // Alt+S then Alt+Shift+S then Alt+S: sine, arcsine, sine again.
    const auto run = run_calculator("text 30\nkey Alt+S\nkey Alt+Shift+S\nkey Alt+S\n");
    const auto shown = display_texts(run);
    ASSERT_GE(shown.size(), 3u);
    EXPECT_EQ(std::vector<std::string>(shown.end() - 3, shown.end()),
              (std::vector<std::string>{"0.49999999999999998", "30", "0.49999999999999998"}));
    // Plain letters after a chord still type as the map says.
    EXPECT_EQ(last_display_text(run_calculator("key Alt+Shift+S\ntext 12S3\n")), "123");
}

// Desktops that switch the layout on Alt+Shift never pass those chords on: Tab
// before the Alt chord is the same key.
TEST(CalculatorChordTest, TabThenTheAltChordIsTheAltShiftChord) {
    for (const char letter : std::string("ABCDEFGJKLMNOPQRSTVYZ")) {
        const std::string chord = std::string(1, letter) + "\n";
        // ACosec and ASec take values of 1 and more.
        const std::string x = letter == 'A' || letter == 'V' ? "text 2\n" : "text 0.5\n";
        const auto by_tab = run_calculator(x + "key Tab\nkey Alt+" + chord + "text 2\n");
        const auto by_shift = run_calculator(x + "key Alt+Shift+" + chord + "text 2\n");
        EXPECT_EQ(display_texts(by_tab), display_texts(by_shift)) << letter;
    }
    // The Tab holds for the next key only.
    const auto run = run_calculator("key Tab\ntext 30\nkey Alt+S\n");
    EXPECT_EQ(last_display_text(run), "0.49999999999999998");
    EXPECT_EQ(last_display_text(run_calculator("text 0.5\nkey Tab\nkey Tab\nkey Alt+S\n")),
              "30.000000000000001");
}

TEST(CalculatorChordTest, ChordsWithoutAKeyChangeNothing) {
    for (const char* chord : {"Alt+Shift+W", "Alt+Shift+1", "Alt+3", "Alt+F2", "Alt+space"}) {
        const auto run =
            run_calculator("text 4+\nkey " + std::string(chord) + "\ntext 5\nkey Enter\n");
        EXPECT_EQ(last_display_text(run), "9") << chord;
    }
}

TEST(CalculatorChordTest, TheButtonIsDrawnPressedThenRaised) {
    // "Sin" is centred on its face, one pixel right and down while pressed.
    const auto run = run_calculator("text 30\nkey Alt+S\n");
    std::vector<std::pair<int, int>> places;
    for (const auto& drawn : calc_screens_test::drawn_texts(run))
        if (drawn.text == "Sin") places.push_back({drawn.x, drawn.y});
    ASSERT_EQ(places.size(), 3u);  // the keypad, pressed, raised
    EXPECT_EQ(places[1], std::make_pair(places[0].first + 1, places[0].second + 1));
    EXPECT_EQ(places[2], places[0]);
}

}  // namespace
}  // namespace calc_system_test
