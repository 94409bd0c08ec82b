// Detection: the probes of the known chips in their fixed order. A probe that
// identifies a chip sets its flag, granularity, memory and bank routine; most end
// the search, the VESA BIOS and Everex let it go on.
#include <array>

#include "platform/vga/io.h"
#include "ui/video/adapter.h"
#include "ui/video/bank_routines.h"
#include "ui/video/detection_probes.h"
#include "ui/video/modes.h"
#include "ui/video/registers.h"

namespace ui::video {

namespace {

AdapterRecord record;

constexpr uint16_t ROM_SEGMENT = 0xC000;
constexpr uint16_t TEST_SEGMENT = 0xB800;  // a window address that differs from bank to bank
constexpr uint16_t PATTERN_0 = 0x1234, PATTERN_1 = 0x4321;

void found(uint16_t& flag, BankRoutine routine, uint16_t granularity_kb, uint16_t memory_kb) {
    flag = 1;
    record.bank_routine = routine;
    record.granularity_kb = granularity_kb;
    record.video_memory_kb = memory_kb;
}

pc::vga::Registers video_call(uint16_t ax, uint16_t bx = 0, uint16_t cx = 0) {
    pc::vga::Registers r{.ax = ax, .bx = bx, .cx = cx};
    pc::int10(r);
    return r;
}

// Banks 0 and 1 must hold two patterns at one window address at the same time.
bool bank_test() {
    BankRoutine select = record.bank_routine;
    select(0);
    uint16_t old_0 = pc::peek(TEST_SEGMENT, 0);
    select(1);
    uint16_t old_1 = pc::peek(TEST_SEGMENT, 0);
    select(0);
    pc::poke(TEST_SEGMENT, 0, PATTERN_0);
    select(1);
    pc::poke(TEST_SEGMENT, 0, PATTERN_1);
    select(0);
    bool kept_0 = pc::peek(TEST_SEGMENT, 0) == PATTERN_0;
    select(1);
    bool kept_1 = pc::peek(TEST_SEGMENT, 0) == PATTERN_1;
    pc::poke(TEST_SEGMENT, 0, old_1);
    select(0);
    pc::poke(TEST_SEGMENT, 0, old_0);
    return kept_0 && kept_1;
}

// Tries a routine with the bank test; the previous routine stays when it fails.
bool bank_test_with(BankRoutine routine) {
    BankRoutine previous = record.bank_routine;
    record.bank_routine = routine;
    if (bank_test()) return true;
    record.bank_routine = previous;
    return false;
}

Probe probe_vesa() {
    std::array<uint8_t, 1024> info{};
    pc::vga::Registers r{.ax = 0x4F00};
    pc::int10(r, info);
    if (r.ax != 0x004F) return Probe::no;
    record.flags.vesa = 1;
    record.bank_routine = vesa_bank;
    return Probe::found_go_on;
}

uint16_t ati_memory(uint16_t port, uint8_t revision) {
    if (revision < '3') return read_indexed(port, 0xBB) & 0x20 ? 512 : 256;
    uint8_t b0 = read_indexed(port, 0xB0);
    uint16_t memory = b0 & 0x10 ? 512 : 256;
    if (revision >= '4' && (b0 & 0x08)) memory = 1024;
    return memory;
}

Probe probe_ati() {
    if (pc::peek(ROM_SEGMENT, 0x40) != 0x3133) return Probe::no;  // "31"
    record.ati_port = pc::peek(ROM_SEGMENT, 0x10);
    found(record.flags.ati, ati_bank, 64,
          ati_memory(record.ati_port, pc::peekb(ROM_SEGMENT, 0x43)));
    return Probe::found;
}

Probe probe_everex() {
    pc::vga::Registers r = video_call(0x7000);
    if (r.al() != 0x70) return Probe::no;
    found(record.flags.everex, everex_bank, 64, r.ch() & 0xC0 ? 512 : record.video_memory_kb);
    return Probe::found_go_on;
}

Probe probe_compaq() {
    pc::vga::Registers r = video_call(0xBF03);
    if (r.ax != 0xBF03 || !(r.cl() & 0x40)) return Probe::no;
    found(record.flags.compaq, compaq_bank, 4, 512);
    return Probe::found;
}

Probe probe_ncr() {
    if (!indexed_register_test(SEQUENCER, 0x05, 0xFF)) return Probe::no;
    uint8_t old = read_indexed(SEQUENCER, 0x05);
    write_indexed(SEQUENCER, 0x05, 0x00);
    bool locked = !indexed_register_test(SEQUENCER, 0x10, 0xFF);
    write_indexed(SEQUENCER, 0x05, 0x01);
    bool unlocked = indexed_register_test(SEQUENCER, 0x10, 0xFF);
    write_indexed(SEQUENCER, 0x05, old);
    if (!locked || !unlocked) return Probe::no;
    found(record.flags.ncr, ncr_bank, 16, 512);
    return Probe::found;
}

Probe probe_trident() {
    uint8_t version = read_indexed(SEQUENCER, 0x0B) & 0x0F;
    if (version < 2 || version > 6) return Probe::no;
    uint16_t memory = 512;
    if (version >= 3) {
        record.flags.trident_second_generation = 1;
        uint8_t size = read_indexed(CRTC, 0x1F) & 3;
        memory = size == 1 ? 512 : size >= 2 ? 1024 : 256;
    }
    found(record.flags.trident, trident_bank, 64, memory);
    return Probe::found;
}

Probe probe_video7() {
    if (video_call(0x6F00).bx != 0x5637) return Probe::no;  // "V7"
    uint8_t size = video_call(0x6F07).ah() & 0x7F;
    found(record.flags.video7, video7_bank, 64, size > 3 ? 1024 : size > 1 ? 512 : 256);
    return Probe::found;
}

Probe probe_genoa() {
    if (!indexed_register_test(CRTC, 0x2E, 0x03) || !indexed_register_test(SEQUENCER, 0x06, 0x3F)) {
        return Probe::no;
    }
    found(record.flags.genoa, genoa_bank, 64, 512);
    return Probe::found;
}

Probe probe_cirrus1() {
    uint8_t start = read_indexed(CRTC, 0x0C);
    write_indexed(CRTC, 0x0C, 0);
    uint8_t id = read_indexed(CRTC, 0x1F);
    write_indexed(SEQUENCER, 0x06, uint8_t(id << 4 | id >> 4));
    bool closed = pc::inportb(SEQUENCER + 1) == 0;
    write_indexed(SEQUENCER, 0x06, id);
    bool open = pc::inportb(SEQUENCER + 1) == 1;
    write_indexed(CRTC, 0x0C, start);
    if (!closed || !open) return Probe::no;
    record.flags.cirrus1 = 1;
    record.bank_routine = record_bank;
    return Probe::found;
}

Probe probe_paradise() {
    if (read_indexed(GRAPHICS, 0x09) != 0) return Probe::no;
    write_indexed(GRAPHICS, 0x0F, 0x05);
    if (!bank_test_with(paradise_bank)) return Probe::no;
    found(record.flags.paradise, paradise_bank, 4, read_indexed(GRAPHICS, 0x0B) & 0x80 ? 512 : 256);
    return Probe::found;
}

Probe probe_ct() {
    pc::vga::Registers r = video_call(0x5F00);
    if (r.al() != 0x5F) return Probe::no;
    found(record.flags.ct, ct_bank, 16, r.bh() >= 1 ? 512 : 256);
    return Probe::found;
}

uint16_t et4000_memory() {
    uint8_t config = read_indexed(CRTC, 0x37);
    if (!(config & 0x08)) return 256;
    uint8_t size = config & 3;
    return size == 3 ? 1024 : size > 1 ? 512 : 256;
}

Probe probe_tseng() {
    bool et4000 = indexed_register_test(CRTC, 0x33, 0x0F);
    uint8_t mask = 0x3F;
    if (et4000) {
        pc::outportb(0x3BF, 0x03);
        pc::outportb(0x3D8, 0xA0);
        mask = 0xFF;
    } else if (!indexed_register_test(CRTC, 0x25, 0x1F)) {
        return Probe::no;
    }
    if (!port_register_test(0x3CD, mask)) return Probe::no;
    if (et4000) {
        found(record.flags.tseng, tseng4000_bank, 64, et4000_memory());
        record.flags.tseng_et4000 = 1;
    } else {
        found(record.flags.tseng, tseng3000_bank, 64, 512);
    }
    return Probe::found;
}

Probe probe_ahead() {
    write_indexed(GRAPHICS, 0x0F, 0x20);
    uint8_t type = pc::inportb(GRAPHICS + 1);
    if (type != 0x20 && type != 0x21) return Probe::no;
    bool b = type == 0x21;
    found(record.flags.ahead, b ? ahead_b_bank : ahead_a_bank, 64, 512);
    record.flags.ahead = b ? AHEAD_B : AHEAD_A;
    return Probe::found;
}

bool extension_registers(bool expected) {
    return indexed_register_test(SEQUENCER, 0x09, 0xFF) == expected &&
           indexed_register_test(SEQUENCER, 0x0A, 0xFF) == expected;
}

Probe probe_cirrus54() {
    write_indexed(SEQUENCER, 0x06, 0x00);
    if (!extension_registers(false)) return Probe::no;
    write_indexed(SEQUENCER, 0x06, 0x12);
    if (!extension_registers(true) || !bank_test_with(cirrus54_bank)) return Probe::no;
    constexpr std::array<uint16_t, 4> MEMORY = {256, 512, 1024, 2048};
    found(record.flags.cirrus54, cirrus54_bank, 4, MEMORY[read_indexed(SEQUENCER, 0x0A) & 3]);
    return Probe::found;
}

Probe probe_oak() {
    if (!indexed_register_test(0x3DE, 0x11, 0xFF)) return Probe::no;
    found(record.flags.oak, oak_bank, 64, read_indexed(0x3DE, 0x0D) & 0xC0 ? 256 : 512);
    return Probe::found;
}

constexpr std::array<DetectionProbe, 15> PROBES = {{{"vesa", probe_vesa},
                                                    {"ati", probe_ati},
                                                    {"everex", probe_everex},
                                                    {"compaq", probe_compaq},
                                                    {"ncr", probe_ncr},
                                                    {"trident", probe_trident},
                                                    {"video7", probe_video7},
                                                    {"genoa", probe_genoa},
                                                    {"cirrus1", probe_cirrus1},
                                                    {"paradise", probe_paradise},
                                                    {"ct", probe_ct},
                                                    {"tseng", probe_tseng},
                                                    {"ahead", probe_ahead},
                                                    {"cirrus54", probe_cirrus54},
                                                    {"oak", probe_oak}}};

bool any_chip(const ChipFlags& f) {
    return f.ati || f.everex || f.compaq || f.ncr || f.trident || f.video7 || f.genoa ||
           f.cirrus1 || f.paradise || f.ct || f.tseng || f.ahead || f.cirrus54 || f.oak;
}

}  // namespace

std::span<const DetectionProbe> detection_probes() {
    return PROBES;
}

AdapterRecord& adapter() {
    return record;
}

void forget_adapter() {
    record = {};
    geometry() = {};
}

int detect_adapter() {
    if (record.detected_marker == DETECTED_MARKER) return record.result;
    record = {};
    record.bank_routine = record_bank;
    record.detected_marker = DETECTED_MARKER;
    record.result = 1;
    for (const DetectionProbe& probe : PROBES) {
        if (probe.run() == Probe::found) return record.result;
    }
    // Only the probes that let the search go on got here: a chip among them is still
    // a chip; a VESA BIOS alone is trusted with 2 MB.
    if (!any_chip(record.flags)) {
        record.result = record.flags.vesa ? 1 : 0;
        if (record.flags.vesa) record.video_memory_kb = 2048;
    }
    return record.result;
}

}  // namespace ui::video
