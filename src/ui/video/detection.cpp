// Detection: the chips' rows in their fixed order. A probe that identifies its chip
// sets the row's flag, granularity, memory and bank routine; most end the search,
// the VESA BIOS and Everex let it go on.
#include <array>
#include <optional>

#include "platform/vga/io.h"
#include "ui/video/adapter.h"
#include "ui/video/bank_routines.h"
#include "ui/video/chips.h"
#include "ui/video/modes.h"
#include "ui/video/registers.h"

namespace ui::video {

namespace {

AdapterRecord record;

constexpr uint16_t ROM_SEGMENT = 0xC000;
constexpr uint16_t TEST_SEGMENT = 0xB800;  // a window address that differs from bank to bank
constexpr uint16_t PATTERN_0 = 0x1234, PATTERN_1 = 0x4321;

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

bool probe_vesa(uint16_t&) {
    std::array<uint8_t, 1024> info{};
    pc::vga::Registers r{.ax = 0x4F00};
    pc::int10(r, info);
    return r.ax == 0x004F;
}

bool probe_ati(uint16_t& revision) {
    if (pc::peek(ROM_SEGMENT, 0x40) != 0x3133) return false;  // "31"
    record.ati_port = pc::peek(ROM_SEGMENT, 0x10);
    revision = pc::peekb(ROM_SEGMENT, 0x43);
    return true;
}

uint16_t ati_memory(uint16_t revision) {
    const uint16_t port = record.ati_port;
    if (revision < '3') return read_indexed(port, 0xBB) & 0x20 ? 512 : 256;
    uint8_t b0 = read_indexed(port, 0xB0);
    uint16_t memory = b0 & 0x10 ? 512 : 256;
    if (revision >= '4' && (b0 & 0x08)) memory = 1024;
    return memory;
}

bool probe_everex(uint16_t& ch) {
    pc::vga::Registers r = video_call(0x7000);
    ch = r.ch();
    return r.al() == 0x70;
}

uint16_t everex_memory(uint16_t ch) {
    return ch & 0xC0 ? 512 : record.video_memory_kb;
}

bool probe_compaq(uint16_t&) {
    pc::vga::Registers r = video_call(0xBF03);
    return r.ax == 0xBF03 && (r.cl() & 0x40);
}

bool probe_ncr(uint16_t&) {
    if (!indexed_register_test(SEQUENCER, 0x05, 0xFF)) return false;
    uint8_t old = read_indexed(SEQUENCER, 0x05);
    write_indexed(SEQUENCER, 0x05, 0x00);
    bool locked = !indexed_register_test(SEQUENCER, 0x10, 0xFF);
    write_indexed(SEQUENCER, 0x05, 0x01);
    bool unlocked = indexed_register_test(SEQUENCER, 0x10, 0xFF);
    write_indexed(SEQUENCER, 0x05, old);
    return locked && unlocked;
}

bool probe_trident(uint16_t& version) {
    version = read_indexed(SEQUENCER, 0x0B) & 0x0F;
    if (version < 2 || version > 6) return false;
    if (version >= 3) record.flags.trident_second_generation = 1;
    return true;
}

uint16_t trident_memory(uint16_t version) {
    if (version < 3) return 512;
    uint8_t size = read_indexed(CRTC, 0x1F) & 3;
    return size == 1 ? 512 : size >= 2 ? 1024 : 256;
}

bool probe_video7(uint16_t&) {
    return video_call(0x6F00).bx == 0x5637;  // "V7"
}

uint16_t video7_memory(uint16_t) {
    uint8_t size = video_call(0x6F07).ah() & 0x7F;
    return size > 3 ? 1024 : size > 1 ? 512 : 256;
}

bool probe_genoa(uint16_t&) {
    return indexed_register_test(CRTC, 0x2E, 0x03) && indexed_register_test(SEQUENCER, 0x06, 0x3F);
}

bool probe_cirrus1(uint16_t&) {
    uint8_t start = read_indexed(CRTC, 0x0C);
    write_indexed(CRTC, 0x0C, 0);
    uint8_t id = read_indexed(CRTC, 0x1F);
    write_indexed(SEQUENCER, 0x06, uint8_t(id << 4 | id >> 4));
    bool closed = pc::inportb(SEQUENCER + 1) == 0;
    write_indexed(SEQUENCER, 0x06, id);
    bool open = pc::inportb(SEQUENCER + 1) == 1;
    write_indexed(CRTC, 0x0C, start);
    return closed && open;
}

bool probe_paradise(uint16_t&) {
    if (read_indexed(GRAPHICS, 0x09) != 0) return false;
    write_indexed(GRAPHICS, 0x0F, 0x05);
    return bank_test_with(paradise_bank);
}

uint16_t paradise_memory(uint16_t) {
    return read_indexed(GRAPHICS, 0x0B) & 0x80 ? 512 : 256;
}

bool probe_ct(uint16_t& bh) {
    pc::vga::Registers r = video_call(0x5F00);
    bh = r.bh();
    return r.al() == 0x5F;
}

uint16_t ct_memory(uint16_t bh) {
    return bh >= 1 ? 512 : 256;
}

bool probe_tseng4000(uint16_t&) {
    if (!indexed_register_test(CRTC, 0x33, 0x0F)) return false;
    pc::outportb(0x3BF, 0x03);
    pc::outportb(0x3D8, 0xA0);
    if (!port_register_test(0x3CD, 0xFF)) return false;
    record.flags.tseng_et4000 = 1;
    return true;
}

uint16_t tseng4000_memory(uint16_t) {
    uint8_t config = read_indexed(CRTC, 0x37);
    if (!(config & 0x08)) return 256;
    uint8_t size = config & 3;
    return size == 3 ? 1024 : size > 1 ? 512 : 256;
}

// An ET4000 answers the ET3000's registers too.
bool probe_tseng3000(uint16_t&) {
    return !indexed_register_test(CRTC, 0x33, 0x0F) && indexed_register_test(CRTC, 0x25, 0x1F) &&
           port_register_test(0x3CD, 0x3F);
}

uint8_t ahead_type() {
    write_indexed(GRAPHICS, 0x0F, 0x20);
    return pc::inportb(GRAPHICS + 1);
}

bool probe_ahead_a(uint16_t&) {
    return ahead_type() == 0x20;
}

bool probe_ahead_b(uint16_t&) {
    return ahead_type() == 0x21;
}

bool extension_registers(bool expected) {
    return indexed_register_test(SEQUENCER, 0x09, 0xFF) == expected &&
           indexed_register_test(SEQUENCER, 0x0A, 0xFF) == expected;
}

bool probe_cirrus54(uint16_t&) {
    write_indexed(SEQUENCER, 0x06, 0x00);
    if (!extension_registers(false)) return false;
    write_indexed(SEQUENCER, 0x06, 0x12);
    return extension_registers(true) && bank_test_with(cirrus54_bank);
}

uint16_t cirrus54_memory(uint16_t) {
    constexpr std::array<uint16_t, 4> MEMORY = {256, 512, 1024, 2048};
    return MEMORY[read_indexed(SEQUENCER, 0x0A) & 3];
}

bool probe_oak(uint16_t&) {
    return indexed_register_test(0x3DE, 0x11, 0xFF);
}

uint16_t oak_memory(uint16_t) {
    return read_indexed(0x3DE, 0x0D) & 0xC0 ? 256 : 512;
}

template <uint16_t KB>
uint16_t fixed_memory(uint16_t) {
    return KB;
}

constexpr ModeCall NO_CALL = {0, -1};

// clang-format off
constexpr std::array<ChipRow, 17> CHIPS = {{
    {"vesa", probe_vesa, nullptr, 0, vesa_bank, 0, NO_CALL, &ChipFlags::vesa, 1, true},
    {"ati", probe_ati, ati_memory, 64, ati_bank, 7, {0x0064, -1}, &ChipFlags::ati, 1, false},
    {"everex", probe_everex, everex_memory, 64, everex_bank, 6, {0x0070, 0x32}, &ChipFlags::everex, 1, true},
    {"compaq", probe_compaq, fixed_memory<512>, 4, compaq_bank, 1, {0x002E, -1}, &ChipFlags::compaq, 1, false},
    {"ncr", probe_ncr, fixed_memory<512>, 16, ncr_bank, 3, {0x005D, -1}, &ChipFlags::ncr, 1, false},
    {"trident", probe_trident, trident_memory, 64, trident_bank, 8, {0x005F, -1}, &ChipFlags::trident, 1, false},
    {"video7", probe_video7, video7_memory, 64, video7_bank, 9, {0x6F05, 0x6A}, &ChipFlags::video7, 1, false},
    {"genoa", probe_genoa, fixed_memory<512>, 64, genoa_bank, 2, {0x005F, -1}, &ChipFlags::genoa, 1, false},
    {"cirrus1", probe_cirrus1, nullptr, 0, record_bank, 0, NO_CALL, &ChipFlags::cirrus1, 1, false},
    {"paradise", probe_paradise, paradise_memory, 4, paradise_bank, 12, {0x005D, -1}, &ChipFlags::paradise, 1, false},
    {"ct", probe_ct, ct_memory, 16, ct_bank, 10, {0x0072, -1}, &ChipFlags::ct, 1, false},
    {"tseng4000", probe_tseng4000, tseng4000_memory, 64, tseng4000_bank, 13, {0x0037, -1}, &ChipFlags::tseng, 1, false},
    {"tseng3000", probe_tseng3000, fixed_memory<512>, 64, tseng3000_bank, 13, {0x0037, -1}, &ChipFlags::tseng, 1, false},
    {"ahead-a", probe_ahead_a, fixed_memory<512>, 64, ahead_a_bank, 5, {0x0063, -1}, &ChipFlags::ahead, AHEAD_A, false},
    {"ahead-b", probe_ahead_b, fixed_memory<512>, 64, ahead_b_bank, 5, {0x0063, -1}, &ChipFlags::ahead, AHEAD_B, false},
    {"cirrus54", probe_cirrus54, cirrus54_memory, 4, cirrus54_bank, 11, {0x005D, -1}, &ChipFlags::cirrus54, 1, false},
    {"oak", probe_oak, oak_memory, 64, oak_bank, 4, {0x0059, -1}, &ChipFlags::oak, 1, false},
}};
// clang-format on

void found(const ChipRow& chip, uint16_t answer) {
    record.flags.*chip.flag = chip.flag_value;
    record.bank_routine = chip.bank;
    if (chip.granularity_kb != 0) record.granularity_kb = chip.granularity_kb;
    if (chip.memory_kb) record.video_memory_kb = chip.memory_kb(answer);
}

bool is_found(const ChipRow& chip) {
    return record.flags.*chip.flag == chip.flag_value;
}

bool any_chip() {
    for (const ChipRow& chip : CHIPS)
        if (chip.flag != &ChipFlags::vesa && is_found(chip)) return true;
    return false;
}

}  // namespace

std::span<const ChipRow> chip_rows() {
    return CHIPS;
}

std::optional<ModeCall> chip_mode_call() {
    const ChipRow* chosen = nullptr;
    for (const ChipRow& chip : CHIPS)
        if (chip.mode_rank != 0 && is_found(chip) &&
            (!chosen || chip.mode_rank < chosen->mode_rank))
            chosen = &chip;
    if (!chosen) return std::nullopt;
    return chosen->mode;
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
    for (const ChipRow& chip : CHIPS) {
        uint16_t answer = 0;
        if (!chip.probe(answer)) continue;
        found(chip, answer);
        if (!chip.search_goes_on) return record.result;
    }
    // Only the probes that let the search go on got here: a chip among them is still
    // a chip; a VESA BIOS alone is trusted with 2 MB.
    if (!any_chip()) {
        record.result = record.flags.vesa ? 1 : 0;
        if (record.flags.vesa) record.video_memory_kb = 2048;
    }
    return record.result;
}

}  // namespace ui::video
