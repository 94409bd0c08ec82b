// Copied numbers in both kinds of locale: the decimal separator becomes the point,
// thousands separators go only where they stand between thousands.
#include "ui/pasted_number.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace {

constexpr ui::NumberFormat POINT{'.', ','};
constexpr ui::NumberFormat COMMA{',', '.'};

TEST(PastedNumberTest, SeparatorsFollowTheFormat) {
    const struct {
        const char* text;
        std::optional<std::string> with_point, with_comma;
    } cases[] = {
        {"3,14", std::nullopt, "3.14"},
        {"3.14", "3.14", std::nullopt},
        {"1,234,567", "1234567", "1.234.567"},  // the reader refuses two points
        {"1.234.567", "1.234.567", "1234567"},
        {"1,234.5", "1234.5", std::nullopt},
        {"1.234,5", std::nullopt, "1234.5"},
        {"999,999", "999999", "999.999"},
        {"(1,000 + 24) / -2 =", "(1000+24)/-2=", "(1.000+24)/-2="},
        {"1 234\xC2\xA0"
         "567'8",
         "12345678", "12345678"},
        {"12\r\n", "12", "12"},
        {"1234,567", std::nullopt, "1234.567"},  // four digits before a group
        {"1,23", std::nullopt, "1.23"},
        {"1,2345", std::nullopt, "1.2345"},
        {",123", std::nullopt, ".123"},
        {"1,,234", std::nullopt, "1..234"},
        {"1.5,000", std::nullopt, std::nullopt},  // a group in the fraction
        {"0.000,1", std::nullopt, "0000.1"},
        {"2*3,000", "2*3000", "2*3.000"},
        {"1.2345,6", std::nullopt, std::nullopt},
        {"", "", ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ui::plain_number_text(c.text, POINT), c.with_point) << c.text;
        EXPECT_EQ(ui::plain_number_text(c.text, COMMA), c.with_comma) << c.text;
    }
}

}  // namespace
