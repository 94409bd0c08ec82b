// The calculator's keyboard map: each case types keys and reads the display after.
#include <gtest/gtest.h>

#include <string>

#include "calc/calc_system.h"

namespace calc_system_test {
namespace {

struct KeyCase {
    std::string script;
    std::string shown;  // the display's last text
};

void check(const KeyCase& c) {
    const auto run = run_calculator(c.script);
    EXPECT_EQ(last_display_text(run), c.shown) << c.script;
}

TEST(CalculatorKeyboardTest, ArithmeticKeysFollowPrecedenceAndParentheses) {
    const KeyCase cases[] = {
        {"text 2+3*4\nkey Enter\n", "14"},
        {"text 2*3+4\nkey Enter\n", "10"},
        {"text 2+3*4-1\nkey Enter\n", "13"},
        {"text 10-2*3*4\nkey Enter\n", "-14"},
        {"text 9/4\nkey Enter\n", "2.25"},
        {"text 2+(3+4)*5\nkey Enter\n", "37"},
        {"text 2+3*(4+5)\nkey Enter\n", "29"},
        // "=" finishes the innermost open level; the outer multiplication is dropped.
        {"text 5*(2+3\nkey Enter\n", "5"},
        // ")" with no open level does nothing.
        {"text 2)+3\nkey Enter\n", "5"},
        {"text 7\nkey Enter\n", "7"},
        // An operator shows the running left operand.
        {"text 2+3*4-\n", "14"},
    };
    for (const KeyCase& c : cases) check(c);
}

TEST(CalculatorKeyboardTest, EntryKeysTypeAndEdit) {
    const KeyCase cases[] = {
        {"text 007\n", "7"},
        {"text 1.5.5\n", "1.55"},
        {"text 123\nkey Backspace\n", "12"},
        // Backspace over the point allows a new one.
        {"text 1.\nkey Backspace\ntext .5\n", "1.5"},
        {"text 7\nkey Backspace\n", "0"},
        {"text 2+3\nkey Enter\nkey Backspace\n", "0"},
        // A finished result is replaced by the next number.
        {"text 2+3\nkey Enter\ntext 4\n", "4"},
        // "-" is subtraction, not the sign key.
        {"text 5-8\nkey Enter\n", "-3"},
        // "o" and "O" clear everything, pending operators included.
        {"text 12+3o4\nkey Enter\n", "4"},
        {"text (1+2O4\nkey Enter\n", "4"},
    };
    for (const KeyCase& c : cases) check(c);
}

TEST(CalculatorKeyboardTest, FunctionKeysOfTheKeyboard) {
    const KeyCase cases[] = {
        {"text 2^10\nkey Enter\n", "1024"},
        {"text 50%\n", "0.5"},
        {"text 5!\n", "-6"},  // "!" is the 32-bit complement
        {"text 1<4\nkey Enter\n", "16"},
        {"text 256>4\nkey Enter\n", "16"},
        {"text p\n", "3.14159265358979323846"},
        {"text P*2\nkey Enter\n", "6.2831853071795865"},
        // After pi the next digit starts a new number.
        {"text p2\n", "2"},
    };
    for (const KeyCase& c : cases) check(c);
}

TEST(CalculatorKeyboardTest, KeysWithoutAMeaningChangeNothing) {
    const KeyCase cases[] = {
        // Hexadecimal letters type only in base 16.
        {"text 1abcdef\n", "1"},
        {"text 1ABCDEF\n", "1"},
        {"text 12S3\n", "123"},
        {"text 12s\n", "12"},
        // "x" is not multiplication; only Enter evaluates, "=" is no key.
        {"text 2x3\nkey Enter\n", "23"},
        {"text 2+3=4\nkey Enter\n", "36"},
        {"text 4+\nkey F2\nkey Tab\nkey Esc\ntext 5\nkey Enter\n", "9"},
    };
    for (const KeyCase& c : cases) check(c);
}

TEST(CalculatorKeyboardTest, HexadecimalDigitsTypeInBase16) {
    // The letters come from the keyboard; the base is chosen with its button.
    const std::string hex = click(button::HEX);
    const KeyCase cases[] = {
        {hex + "text ff\n", "FF"},
        {hex + "text ff+1\nkey Enter\n", "100"},
        {hex + "text A+B+C\nkey Enter\n", "21"},
        {hex + "text dEaD\n", "DEAD"},
        {hex + "text ff\n" + click(button::DEC), "255"},
    };
    for (const KeyCase& c : cases) check(c);
}

}  // namespace
}  // namespace calc_system_test
