#include "ui/video/modes.h"

#include <array>

#include "platform/vga/io.h"
#include "ui/video/adapter.h"
#include "ui/video/chips.h"
#include "ui/video/registers.h"

namespace ui::video {

namespace {

ModeGeometry mode_geometry;

constexpr uint16_t BIOS_DATA = 0x0040;
constexpr int VESA_INFO_BYTES = 256;

struct VesaWidth {
    int width;
    uint16_t mode;
};
constexpr std::array<VesaWidth, 4> VESA_MODES = {
    {{640, 0x101}, {800, 0x103}, {1024, 0x105}, {1280, 0x107}}};

// The 360 x 480 timing: 90 character clocks of 4 pixels, 480 single lines.
struct CrtcValue {
    uint8_t index, value;
};
constexpr std::array<CrtcValue, 17> CRTC_360X480 = {{{0x00, 0x6B},
                                                     {0x01, 0x59},
                                                     {0x02, 0x5A},
                                                     {0x03, 0x8E},
                                                     {0x04, 0x5E},
                                                     {0x05, 0x8A},
                                                     {0x06, 0x0D},
                                                     {0x07, 0x3E},
                                                     {0x09, 0x40},
                                                     {0x10, 0xEA},
                                                     {0x11, 0xAC},
                                                     {0x12, 0xDF},
                                                     {0x13, 0x2D},
                                                     {0x14, 0x00},
                                                     {0x15, 0xE7},
                                                     {0x16, 0x06},
                                                     {0x17, 0xE3}}};
constexpr int PLANAR_CLEAR_WORDS = 21600;

uint16_t word_at(const std::array<uint8_t, VESA_INFO_BYTES>& info, int offset) {
    return uint16_t(info[offset] | info[offset + 1] << 8);
}

// False when the BIOS has no such mode (too little memory for it).
bool set_vesa_mode(uint16_t mode) {
    pc::vga::Registers set{.ax = 0x4F02, .bx = mode};
    pc::int10(set);
    if (set.ax != 0x004F) return false;
    std::array<uint8_t, VESA_INFO_BYTES> info{};
    pc::vga::Registers query{.ax = 0x4F01, .cx = mode};
    pc::int10(query, info);
    if (query.ax != 0x004F || word_at(info, 4) == 0) return true;  // keep what detection found
    adapter().granularity_kb = word_at(info, 4);
    mode_geometry.bytes_per_row = word_at(info, 16);
    return true;
}

bool set_vesa_mode_of_width(int width) {
    for (const VesaWidth& mode : VESA_MODES) {
        if (mode.width == width) return set_vesa_mode(mode.mode);
    }
    return false;
}

bool set_chip_mode() {
    const std::optional<ModeCall> call = chip_mode_call();
    if (!call) return false;
    pc::vga::Registers r{.ax = call->ax};
    if (call->bl >= 0) r.bx = uint16_t(call->bl);
    pc::int10(r);
    // A chip's mode has its own width, which the BIOS data area tells.
    mode_geometry.width = mode_geometry.bytes_per_row = pc::peek(BIOS_DATA, 0x4A) * 8;
    return true;
}

void finish_mode(int rows) {
    mode_geometry.rows = rows;
    mode_geometry.row_table =
        build_row_table(rows, mode_geometry.bytes_per_row, adapter().granularity_kb);
}

}  // namespace

ModeGeometry& geometry() {
    return mode_geometry;
}

std::vector<RowStart> build_row_table(int rows, int bytes_per_row, int granularity_kb) {
    uint32_t step = uint32_t(granularity_kb) * 1024;
    std::vector<RowStart> table(std::size_t(rows > 0 ? rows : 0));
    for (std::size_t row = 0; row < table.size(); ++row) {
        uint32_t linear = uint32_t(row) * uint32_t(bytes_per_row);
        table[row] = {uint16_t(linear % step), uint16_t(linear / step)};
    }
    return table;
}

bool set_extended_mode(int width) {
    mode_geometry.segment = VIDEO_SEGMENT;
    mode_geometry.width = mode_geometry.bytes_per_row = width;
    if (adapter().flags.vesa ? !set_vesa_mode_of_width(width) : !set_chip_mode()) return false;
    adapter().current_bank = NO_BANK;
    finish_mode((pc::peekb(BIOS_DATA, 0x84) + 1) * pc::peekb(BIOS_DATA, 0x85));
    return true;
}

void set_360x480_mode() {
    pc::vga::Registers r{.ax = 0x0013};
    pc::int10(r);
    write_indexed(SEQUENCER, 0x04, 0x06);  // chain-4 off
    write_indexed(SEQUENCER, 0x02, 0x0F);  // all four planes
    for (int i = 0; i < PLANAR_CLEAR_WORDS; ++i) pc::poke(VIDEO_SEGMENT, uint16_t(2 * i), 0);
    write_indexed(SEQUENCER, 0x00, 0x01);  // synchronous reset
    pc::outportb(MISC_WRITE, 0xE7);
    write_indexed(SEQUENCER, 0x00, 0x03);                        // restart
    write_indexed(CRTC, 0x11, read_indexed(CRTC, 0x11) & 0x7F);  // unprotect 0-7
    for (const CrtcValue& value : CRTC_360X480) write_indexed(CRTC, value.index, value.value);
    mode_geometry = {VIDEO_SEGMENT, 360, 0, 90, {}};
    adapter().granularity_kb = 64;
    finish_mode(480);
}

void return_to_text_mode() {
    pc::vga::Registers r{.ax = 0x0003};
    pc::int10(r);
}

}  // namespace ui::video
