// The card's video BIOS: the standard mode set and DAC block, the VESA functions,
// and the chip's own identification and mode calls. A call the BIOS does not know
// leaves the registers as they were.
#include <algorithm>
#include <string_view>

#include "platform/vga/card.h"
#include "platform/vga/chip_rows.h"

namespace pc::vga {

namespace {

constexpr uint16_t VESA_OK = 0x004F, VESA_FAILED = 0x014F;
constexpr int VESA_INFO_BYTES = 256;

struct VesaMode {
    uint16_t number;
    int width, height;
};
constexpr std::array<VesaMode, 4> VESA_MODES = {
    {{0x101, 640, 480}, {0x103, 800, 600}, {0x105, 1024, 768}, {0x107, 1280, 1024}}};

constexpr int CHIP_MODE_WIDTH = 640, CHIP_MODE_HEIGHT = 480;

// Mode 13h's CRT controller: 320 x 200 from 400 doubled lines, 40 words a row.
constexpr std::array<uint8_t, 0x19> MODE_13H_CRTC = {
    0x5F, 0x4F, 0x50, 0x82, 0x54, 0x80, 0xBF, 0x1F, 0x00, 0x41, 0x00, 0x00, 0x00,
    0x00, 0x00, 0x00, 0x9C, 0x8E, 0x8F, 0x28, 0x40, 0x96, 0xB9, 0xA3, 0xFF};

void put_word(std::span<uint8_t> buffer, std::size_t offset, uint16_t value) {
    if (offset + 2 > buffer.size()) return;
    buffer[offset] = uint8_t(value);
    buffer[offset + 1] = uint8_t(value >> 8);
}

const VesaMode* vesa_mode(uint16_t number) {
    auto it = std::find_if(VESA_MODES.begin(), VESA_MODES.end(),
                           [&](const VesaMode& m) { return m.number == (number & 0x1FF); });
    return it == VESA_MODES.end() ? nullptr : &*it;
}

}  // namespace

void Card::build_rom() {
    rom_.fill(0);
    rom_[0] = 0x55;
    rom_[1] = 0xAA;
    rom_[2] = uint8_t(rom_.size() / 512);
    constexpr std::string_view BANNER = "QUILLET VIRTUAL VGA";
    std::copy(BANNER.begin(), BANNER.end(), rom_.begin() + 0x60);
    chip_row(config_.chip).rom(rom_);
}

void Card::set_data_area(int mode, int columns, int rows, int char_height) {
    data_area_[0x49] = uint8_t(mode);
    data_area_[0x4A] = uint8_t(columns);
    data_area_[0x4B] = uint8_t(columns >> 8);
    data_area_[0x84] = uint8_t(rows - 1);
    data_area_[0x85] = uint8_t(char_height);
    data_area_[0x86] = 0;
}

void Card::set_bios_mode(uint8_t mode) {
    switch (mode & 0x7F) {
        case 0x03:
            mode_ = Mode::foreign;
            set_text_mode(display_);
            set_data_area(3, 80, 25, 16);
            return;
        case 0x13:
            mode_ = Mode::planar_vga;
            std::copy(MODE_13H_CRTC.begin(), MODE_13H_CRTC.end(), crtc_.begin());
            sequencer_[0x02] = 0x0F;
            sequencer_[0x04] = 0x0E;
            graphics_[0x05] = 0x40;
            graphics_[0x06] = 0x05;
            misc_output_ = 0x63;
            show_geometry(planar_geometry(), false);
            geometry_pending_ = false;
            set_data_area(0x13, 40, 25, 8);
            return;
        default:
            return;  // a mode this BIOS does not have: nothing changes
    }
}

// The 256-colour modes of the super-VGA BIOS: one byte a pixel, rows line_bytes apart.
void Card::set_linear_mode(int width, int height, int line_bytes) {
    mode_ = Mode::linear;
    show_geometry({width, height, line_bytes}, false);
    int char_height = height % 16 == 0 ? 16 : 8;
    set_data_area(0x13, width / 8, height / char_height, char_height);
}

bool Card::chip_mode_call(const Registers& r) const {
    const ModeCall& call = chip_row(config_.chip).mode;
    return call.ax != 0 && call.ax == r.ax && (call.bl < 0 || call.bl == r.bl());
}

void Card::load_dac_block(const Registers& r, std::span<const uint8_t> table) {
    for (int i = 0; i < r.cx && std::size_t(3 * i + 2) < table.size(); ++i) {
        int index = (r.bx + i) & 0xFF;
        display_.dac[index] = {uint8_t(table[3 * i] & 0x3F), uint8_t(table[3 * i + 1] & 0x3F),
                               uint8_t(table[3 * i + 2] & 0x3F)};
    }
    display_.touch();
}

void Card::vesa_call(Registers& r, std::span<uint8_t> buffer) {
    const VesaMode* mode = vesa_mode(r.al() == 0x01 ? r.cx : r.bx);
    bool fits = mode && mode->width * mode->height <= memory_kb_ * 1024;
    switch (r.al()) {
        case 0x00: {  // controller information
            constexpr std::string_view SIGNATURE = "VESA";
            for (std::size_t i = 0; i < SIGNATURE.size() && i < buffer.size(); ++i) {
                buffer[i] = uint8_t(SIGNATURE[i]);
            }
            put_word(buffer, 4, 0x0102);
            put_word(buffer, 18, uint16_t(memory_kb_ / 64));
            r.ax = VESA_OK;
            return;
        }
        case 0x01:  // mode information
            if (!fits) break;
            std::fill(buffer.begin(),
                      buffer.begin() + std::min<std::size_t>(VESA_INFO_BYTES, buffer.size()), 0);
            put_word(buffer, 0, 0x009B);
            put_word(buffer, 2, 0x0007);
            put_word(buffer, 4, uint16_t(granularity_kb_));
            put_word(buffer, 6, 64);
            put_word(buffer, 8, 0xA000);
            put_word(buffer, 16, uint16_t(mode->width));
            put_word(buffer, 18, uint16_t(mode->width));
            put_word(buffer, 20, uint16_t(mode->height));
            r.ax = VESA_OK;
            return;
        case 0x02:  // set mode
            if (!fits) break;
            set_linear_mode(mode->width, mode->height, mode->width);
            r.ax = VESA_OK;
            return;
        case 0x05:  // window control: BH 0 selects, 1 reads back
            if (r.bh() == 0) vesa_window_ = r.dx;
            if (r.bh() == 1) r.dx = vesa_window_;
            r.ax = VESA_OK;
            return;
        default:
            break;
    }
    r.ax = VESA_FAILED;
}

// Identification calls of the chips whose BIOS answers one.
void Card::chip_bios_call(Registers& r) {
    chip_row(config_.chip).bios(r);
}

void Card::video_bios(Registers& r, std::span<uint8_t> buffer) {
    ++accesses_;
    if (chip_mode_call(r)) {
        set_linear_mode(CHIP_MODE_WIDTH, CHIP_MODE_HEIGHT, CHIP_MODE_WIDTH);
    } else if (r.ah() == 0x00) {
        set_bios_mode(r.al());
    } else if (r.ax == 0x1012) {
        load_dac_block(r, buffer);
    } else if (r.ah() == 0x4F && config_.vesa_bios) {
        vesa_call(r, buffer);
    } else {
        chip_bios_call(r);
    }
    apply_pending_geometry();
}

}  // namespace pc::vga
