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
