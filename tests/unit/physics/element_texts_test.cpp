#include "physics/element_texts.h"

#include <gtest/gtest.h>

#include <string>

namespace physics {
namespace {

TEST(NumberTextTest, SignificantDigitsFixedOrExponential) {
    struct Case {
        float value;
        int digits;
        const char* text;
    };
    const Case cases[] = {
        {6.941f, 7, "6.941"},
        {1310, 7, "1310"},
        {55.845f, 7, "55.845"},
        {0.0708f, 7, "0.0708"},
        {1.5e-05f, 7, "1.5e-05"},
        {0.0001f, 7, "0.0001"},
        {123456792, 7, "1.234568e+08"},
        {1234567, 7, "1234567"},
        {12345678, 7, "1.234568e+07"},
        {-2.5f, 7, "-2.5"},
        {0, 7, "0"},
        {26, 3, "26"},
        {110, 3, "110"},
        {0, 3, "0"},
        {-0.0f, 7, "0"},
        {-0.0f, 3, "0"},
        {1234, 3, "1.23e+03"},
        {2.0f, 7, "2"},
        {1e-30f, 7, "1e-30"},
    };
    for (const Case& c : cases) EXPECT_EQ(number_text(c.value, c.digits), c.text) << c.text;
}

TEST(ValueTextTest, UnknownValueHidesItsUnit) {
    EXPECT_EQ(value_text(629.73f, " K"), "629.73 K");
    EXPECT_EQ(value_text(0, " K"), "\xC4\xC4");
    EXPECT_EQ(value_text(-0.0f, " \x8F"), "\xC4\xC4");
}

TEST(DescriptionLinesTest, SplitAfterSeventyCharacters) {
    const std::string seventy(70, 'a');
    EXPECT_EQ(description_lines(""), std::make_pair(std::string(), std::string()));
    EXPECT_EQ(description_lines(seventy), std::make_pair(seventy, std::string()));
    EXPECT_EQ(description_lines(seventy + "b"), std::make_pair(seventy, std::string("b")));
    const std::string longest = seventy + std::string(81, 'c');
    EXPECT_EQ(description_lines(longest), std::make_pair(seventy, std::string(81, 'c')));
}

// Runs shown as (text) when plain and ^(text) when raised.
std::string runs_of(std::string_view configuration) {
    std::string shown;
    for (const ConfigurationRun& run : configuration_runs(configuration))
        shown += (run.raised ? "^(" : "(") + std::string(run.text) + ")";
    return shown;
}

TEST(ConfigurationRunsTest, MarksRaiseWhatTheyEncloseAndAreNotShown) {
    const std::pair<const char*, const char*> cases[] = {
        {"", ""},
        {"[He] 2s", "([He] 2s)"},
        {"[He] 2s|2| 2p|1|", "([He] 2s)^(2)( 2p)^(1)"},
        {"|2|x", "()^(2)(x)"},
        {"2s||2p", "(2s)^()(2p)"},     // an empty pair raises nothing
        {"2s|2 2p3", "(2s)^(2 2p3)"},  // an unpaired mark raises the rest
        {"|", "()^()"},
    };
    for (const auto& [configuration, runs] : cases)
        EXPECT_EQ(runs_of(configuration), runs) << configuration;
}

TEST(AcidBaseTextTest, WordsAndStrengths) {
    struct Case {
        uint16_t word;
        const char* text;
    };
    const Case cases[] = {
        {0x0000, "Neutral"},
        {0x00FF, "Neutral"},  // strengths without bit 8 are not shown
        {0xF800, "Neutral"},  // bits 11-15 are not read
        // Bit 10 marks a character nobody knows: the dash of every unknown value.
        {0x0400, "\xC4\xC4"},
        {0xFCFF, "\xC4\xC4"},
        {0x050F, "Basic, Acid Strength = 0%;  Base Strength = 100%"},  // a known one wins
        {0x0600, "Amphoteric, "},
        {0x010F, "Basic, Acid Strength = 0%;  Base Strength = 100%"},
        {0x01F0, "Acidic, Acid Strength = 100%;  Base Strength = 0%"},
        {0x0165, "Acid Strength = 40%;  Base Strength = 33%"},
        {0x0100, "Basic, Acid Strength = 0%;  Base Strength = 0%"},
        {0x0200, "Amphoteric, "},
        {0x0311, "Amphoteric, Acid Strength = 7%;  Base Strength = 7%"},
    };
    for (const Case& c : cases) EXPECT_EQ(acid_base_text(c.word), c.text) << c.word;
}

TEST(AcidBaseTextTest, EveryStrengthHasItsPercentage) {
    const char* const percent[] = {"0",  "7",  "13", "20", "27", "33", "40", "47",
                                   "53", "60", "67", "73", "80", "87", "93", "100"};
    for (int s = 1; s <= 15; ++s) {
        const uint16_t word = uint16_t(0x100 | s << 4 | s);
        EXPECT_EQ(acid_base_text(word), std::string("Acid Strength = ") + percent[s] +
                                            "%;  Base Strength = " + percent[s] + "%");
    }
}

TEST(CodeNamesTest, KnownCodesAndTheRest) {
    EXPECT_EQ(crystal_structure_name(1), "Cubic, face centered");
    EXPECT_EQ(crystal_structure_name(8), "Monoclinic");
    EXPECT_EQ(crystal_structure_name(9), "Unknown");
    EXPECT_EQ(crystal_structure_name(0), "Unknown");
    EXPECT_EQ(crystal_structure_name(255), "Unknown");
    EXPECT_EQ(element_type_name(0), "Unknown");
    EXPECT_EQ(element_type_name(3), "Liquid");
    EXPECT_EQ(element_type_name(4), "Synthetically prepared");
    EXPECT_EQ(element_type_name(5), "Unknown");
}

}  // namespace
}  // namespace physics
