// The processor and coprocessor probes. On x86-64 the flag-register and x87 tests
// really run; any other processor counts as an 80486 class with a built-in unit.
#include <cstdint>

#include "platform/machine/machine.h"
#include "textscreen/textscreen.h"

namespace textscreen {

namespace {

constexpr int FPU_BUILT_IN = 4;

#if defined(__x86_64__)

constexpr uint64_t FLAG_BITS_14_15 = 0xC000;
constexpr uint64_t FLAG_NESTED_TASK = 0x4000;
constexpr uint64_t FLAG_ALIGNMENT_CHECK = 1u << 18;

struct FlagsProbe {
    uint64_t before, after;
};

// Writes the flags register changed by the masks, reads it back and puts the old
// value back at once. The stack pointer first steps over the red zone the compiler
// may be using below it.
FlagsProbe probe_flags(uint64_t clear, uint64_t set, uint64_t toggle) {
    FlagsProbe probe{};
    const uint64_t keep = ~clear;
    asm volatile(
        "sub $128, %%rsp\n\t"
        "pushfq\n\t"
        "pop %[before]\n\t"
        "mov %[before], %[after]\n\t"
        "and %[keep], %[after]\n\t"
        "or %[set], %[after]\n\t"
        "xor %[toggle], %[after]\n\t"
        "push %[after]\n\t"
        "popfq\n\t"
        "pushfq\n\t"
        "pop %[after]\n\t"
        "push %[before]\n\t"
        "popfq\n\t"
        "add $128, %%rsp\n\t"
        : [before] "=&r"(probe.before), [after] "=&r"(probe.after)
        : [keep] "r"(keep), [set] "r"(set), [toggle] "r"(toggle)
        : "cc", "memory");
    return probe;
}

int probe_cpu() {
    // Bits 14 and 15 stuck at one: an 8086-class part (not reachable in 64-bit mode).
    if (probe_flags(FLAG_BITS_14_15, 0, 0).after & FLAG_BITS_14_15) return 86;
    if (!(probe_flags(0, FLAG_NESTED_TASK, 0).after & FLAG_NESTED_TASK)) return 286;
    const FlagsProbe alignment = probe_flags(0, 0, FLAG_ALIGNMENT_CHECK);
    return ((alignment.before ^ alignment.after) & FLAG_ALIGNMENT_CHECK) ? 486 : 386;
}

constexpr uint16_t CONTROL_AFTER_INIT = 0x037F;
constexpr uint16_t CONTROL_8087_INTERRUPT_MASK = 0x0080;
constexpr uint16_t STATUS_CONDITION_BITS = 0x4500;
constexpr uint16_t STATUS_EQUAL = 0x4000;
constexpr int ENVIRONMENT_IP_OFFSET = 12;  // 32-bit environment layout

int probe_fpu() {
    uint16_t status = 0x55AA;
    asm volatile("fninit\n\tfnstsw %0" : "+m"(status));
    if (status & 0xFF) return 0;

    uint16_t control = 0;
    asm volatile("fnstcw %0" : "=m"(control));
    if (control != CONTROL_AFTER_INIT) return 0;

    // FDISI: masks interrupts on an 8087 only; later units take it as a no-op.
    asm volatile(".byte 0xDB, 0xE1\n\tfnstcw %0" : "=m"(control));
    if (control & CONTROL_8087_INTERRUPT_MASK) return 1;

    // Projective infinity (80287): +1/0 compares equal to its negation.
    uint16_t compare = 0;
    asm volatile(
        "fninit\n\t"
        "fldz\n\t"
        "fld1\n\t"
        "fdiv %%st(1), %%st\n\t"
        "fld %%st(0)\n\t"
        "fchs\n\t"
        "fcompp\n\t"
        "fnstsw %0\n\t"
        "fstp %%st(0)\n\t"
        : "=m"(compare)
        :
        : "st", "st(1)", "st(2)", "cc");
    if ((compare & STATUS_CONDITION_BITS) == STATUS_EQUAL) return 2;

    // A unit on the processor's own die keeps no instruction pointer after init.
    alignas(4) uint8_t environment[28] = {};
    asm volatile("fninit\n\tfnstenv %0" : "=m"(environment));
    uint32_t instruction_pointer = 0;
    for (int i = 3; i >= 0; --i) {
        instruction_pointer = instruction_pointer << 8 | environment[ENVIRONMENT_IP_OFFSET + i];
    }
    return instruction_pointer == 0 ? FPU_BUILT_IN : 3;
}

#else

int probe_cpu() {
    return 486;
}
int probe_fpu() {
    return FPU_BUILT_IN;
}

#endif

}  // namespace

int detect_cpu() {
    const auto& overrides = pc::machine().overrides;
    return overrides.cpu ? *overrides.cpu : probe_cpu();
}

int detect_fpu() {
    const auto& overrides = pc::machine().overrides;
    return overrides.fpu ? *overrides.fpu : probe_fpu();
}

}  // namespace textscreen
