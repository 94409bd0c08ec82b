/*
 * Parses comma-separated key=value text into optional machine settings, or gives an empty result
 * and fills the error string.
 */
#include "platform/machine/overrides.h"

#include <gtest/gtest.h>

namespace {

using namespace pc;

TEST(OverridesTest, EveryKeyIsRead) {
    std::string error;
    auto o = parse_machine_overrides(
        "cpu=186,fpu=3,adapter=ibm8514,mono=1,mouse=serial,irq=4,memory=200000", error);
    ASSERT_TRUE(o) << error;
    EXPECT_EQ(o->cpu, 186);
    EXPECT_EQ(o->fpu, 3);
    EXPECT_EQ(o->adapter, Adapter::ibm8514);
    EXPECT_EQ(o->mono, true);
    EXPECT_EQ(o->mouse, MouseType::serial);
    EXPECT_EQ(o->irq, 4);
    EXPECT_EQ(o->memory, 200000);
    // Empty text is a success with nothing set, which differs from a refusal.
    auto none = parse_machine_overrides("", error);
    ASSERT_TRUE(none);
    EXPECT_FALSE(none->cpu);
}

TEST(OverridesTest, BadItemsAreNamed) {
    // One bad item refuses the whole text, even beside a good one: "cpu=286," fails for the empty
    // item after the comma.
    for (const char* text :
         {"cpu=99", "cpu=", "fpu=5", "adapter=cga", "mono=2", "mouse=usb", "irq=16", "memory=-1",
          "memory=12k", "speed=3", "cpu", "cpu=286,", ",cpu=286", "CPU=286"}) {
        // Declared per case, so that an earlier message cannot satisfy the check.
        std::string error;
        EXPECT_FALSE(parse_machine_overrides(text, error)) << text;
        EXPECT_NE(error.find("QUILLET_MACHINE"), std::string::npos) << text;
    }
}

}  // namespace
