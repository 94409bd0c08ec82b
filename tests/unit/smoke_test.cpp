/*
 * A display built by itself must begin in text mode.
 */
#include <gtest/gtest.h>

#include "platform/machine/machine.h"

TEST(MachineTest, DisplayStartsInTextMode) {
    pc::Display display;
    EXPECT_EQ(display.mode, pc::VideoMode::text);
}
