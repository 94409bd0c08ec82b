/*
 * Checks the conversion of colour attributes for a monochrome screen, first as a plain table and
 * then with the memory of the last result.
 */
#include "textscreen/attribute_map.h"

#include <gtest/gtest.h>

namespace textscreen {
namespace {

TEST(AttributeMapTest, TableOfMonochromeAttributes) {
    struct Case {
        uint8_t requested, written;
    };
    // The background alone does not decide: 1Eh becomes 70h but 4Fh becomes 07h.
    for (const Case c : {Case{0x0F, 0x0F},
                         {0x01, 0x01},
                         {0x1E, 0x70},
                         {0x71, 0x70},
                         {0x74, 0x70},
                         {0x76, 0x70},
                         {0x77, 0x07},
                         {0x78, 0x70},
                         {0x7F, 0x70},
                         {0x70, 0x07},
                         {0x4F, 0x07},
                         {0x31, 0x07},
                         {0x00, 0x07}}) {
        EXPECT_EQ(mono_attribute(c.requested), c.written) << int(c.requested);
    }
}

TEST(AttributeMapTest, AttributeEqualToTheLastMappedOneIsWrittenAsItIs) {
    // Passed by reference and updated by each call. An attribute equal to it counts as already
    // mapped, so the same 70h gives 07h or 70h depending on the call before.
    uint8_t last = 0;
    EXPECT_EQ(map_for_mono(0x70, last), 0x07);  // 70h maps to 07h ...
    EXPECT_EQ(map_for_mono(0x74, last), 0x70);
    EXPECT_EQ(map_for_mono(0x70, last), 0x70);  // ... but not right after a mapping to 70h
    EXPECT_EQ(map_for_mono(0x07, last), 0x07);
    EXPECT_EQ(map_for_mono(0x07, last), 0x07);
    EXPECT_EQ(last, 0x07);
}

}  // namespace
}  // namespace textscreen
