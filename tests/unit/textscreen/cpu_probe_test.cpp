/*
 * Checks the processor and coprocessor probes twice, once against the machine itself and once with
 * overrides planted in the shared machine record. The overrides outlive a test, so TearDown clears
 * both before the next one probes.
 */
#include <gtest/gtest.h>

#include <cstdlib>

#include "platform/machine/machine.h"
#include "textscreen/textscreen.h"

namespace textscreen {
namespace {

class CpuProbeTest : public testing::Test {
  protected:
    // The final 0 keeps a QUILLET_VIDEO value already in the environment.
    static void SetUpTestSuite() { setenv("QUILLET_VIDEO", "headless", 0); }
    void TearDown() override {
        pc::machine().overrides.cpu.reset();
        pc::machine().overrides.fpu.reset();
    }
};

TEST_F(CpuProbeTest, ThisMachineIsAn80486ClassWithBuiltInCoprocessor) {
    EXPECT_EQ(detect_cpu(), 486);
    EXPECT_EQ(detect_fpu(), 4);
    // The probes leave the x87 unit as they found it for extended arithmetic.
    volatile long double third = 1.0L / 3.0L;
    // The volatile operand makes the multiplication happen at run time, after the probes have run.
    EXPECT_EQ(third * 3.0L, 1.0L);
}

TEST_F(CpuProbeTest, OverridesWin) {
    pc::machine().overrides.cpu = 286;
    pc::machine().overrides.fpu = 2;
    EXPECT_EQ(detect_cpu(), 286);
    EXPECT_EQ(detect_fpu(), 2);
}

}  // namespace
}  // namespace textscreen
