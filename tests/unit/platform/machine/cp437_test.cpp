#include "platform/machine/cp437.h"

#include <gtest/gtest.h>

TEST(Cp437Test, GlyphsOfTheCodesTheProgramsName) {
    struct Case {
        uint8_t code;
        const char* utf8;
    } cases[] = {{0xFB, "√"}, {0xFC, "ⁿ"}, {0xFD, "²"}, {0xE3, "π"}, {0x10, "►"},
                 {0x11, "◄"}, {0xCD, "═"}, {0xC9, "╔"}, {0x41, "A"}, {0x00, " "}};
    for (const Case& c : cases) {
        EXPECT_EQ(pc::cp437_to_utf8(std::string(1, char(c.code))), c.utf8) << int(c.code);
    }
}

TEST(Cp437Test, EveryCodeRoundTripsThroughUnicode) {
    for (int code = 1; code < 256; ++code) {
        EXPECT_EQ(pc::unicode_to_cp437(pc::cp437_to_unicode(uint8_t(code))), code);
    }
    EXPECT_FALSE(pc::unicode_to_cp437(U'€').has_value());
}

TEST(Cp437Test, HostNamesInUtf8AreShownInCodePage437) {
    const std::pair<const char*, const char*> cases[] = {
        {"/home/ann", "/home/ann"},
        {"caf\u00e9/\u00c9t\u00e9", "caf\x82/\x90t\x82"},
        {"\u20ac-\u4e2d", "?-?"},  // characters code page 437 lacks
        {"a\xc3", "a?"},           // cut short
        {"\xff\xc3"
         "b",
         "?"
         "?b"},                       // bytes that lead nothing, a broken pair
        {"\xf0\x9f\x98\x80!", "?!"},  // four bytes, one character
    };
    for (const auto& [utf8, cp437] : cases) EXPECT_EQ(pc::utf8_to_cp437(utf8), cp437) << utf8;
}
