// Video memory as the CPU sees it through the window at A000h, and as the screen
// shows it. Memory is addressed linearly; in the four-plane modes a byte of plane p
// at offset o is linear byte 4 x o + p, which makes both kinds of mode one layout.
#include <algorithm>

#include "platform/vga/card.h"

namespace pc::vga {

namespace {

constexpr uint32_t WINDOW_BASE = 0xA0000, WINDOW_END = 0xC0000;
constexpr uint32_t ROM_BASE = 0xC0000;
constexpr uint32_t DATA_AREA_BASE = 0x400;
constexpr uint32_t PLANE_BYTES = 0x10000;
constexpr uint8_t MAP_MASK = 0x02, MEMORY_MODE = 0x04, READ_MAP = 0x04;

}  // namespace

uint32_t Card::wrap(uint64_t linear) const {
    return uint32_t(linear % (uint64_t(memory_kb_) * 1024));
}

bool Card::mode_is_shown() const {
    return mode_ != Mode::foreign && display_.mode == VideoMode::graphics &&
           display_.direct_colour && display_.width == geometry_.width &&
           display_.height == geometry_.height;
}

// The framebuffer byte that shows a linear address, or null when it is off the screen.
uint8_t* Card::visible_byte(uint32_t linear) {
    if (!mode_is_shown() || geometry_.line_bytes == 0) return nullptr;
    uint32_t row = linear / geometry_.line_bytes, column = linear % geometry_.line_bytes;
    if (row >= uint32_t(geometry_.height) || column >= uint32_t(geometry_.width)) return nullptr;
    return &display_.pixels[std::size_t(row) * geometry_.width + column];
}

uint8_t Card::load(uint32_t linear) {
    if (uint8_t* shown = visible_byte(linear)) return *shown;
    return aside_.empty() ? 0 : aside_[linear];
}

void Card::store(uint32_t linear, uint8_t value) {
    if (uint8_t* shown = visible_byte(linear)) {
        *shown = value;
        display_.touch();
        return;
    }
    if (aside_.empty()) aside_.assign(std::size_t(memory_kb_) * 1024, 0);
    aside_[linear] = value;
}

uint8_t Card::memory_byte(uint32_t linear) {
    apply_pending_geometry();
    return load(wrap(linear));
}

uint8_t Card::window_read(uint32_t offset) {
    apply_pending_geometry();
    if (mode_ == Mode::planar_vga) {
        offset %= PLANE_BYTES;
        if (sequencer_[MEMORY_MODE] & 0x08) return load(wrap(offset));  // chain-4
        return load(wrap(4 * uint64_t(offset) + (graphics_[READ_MAP] & 3)));
    }
    return load(wrap(uint64_t(banks().read) * granularity_kb_ * 1024 + offset));
}

void Card::window_write(uint32_t offset, uint8_t value) {
    apply_pending_geometry();
    if (mode_ == Mode::planar_vga) {
        offset %= PLANE_BYTES;
        if (sequencer_[MEMORY_MODE] & 0x08) return store(wrap(offset), value);
        for (int plane = 0; plane < 4; ++plane) {
            if (sequencer_[MAP_MASK] & (1 << plane))
                store(wrap(4 * uint64_t(offset) + plane), value);
        }
        return;
    }
    store(wrap(uint64_t(banks().write) * granularity_kb_ * 1024 + offset), value);
}

uint8_t Card::read(uint32_t address) {
    ++accesses_;
    if (address >= WINDOW_BASE && address < WINDOW_END) return window_read(address - WINDOW_BASE);
    if (address >= ROM_BASE && address < ROM_BASE + rom_.size()) return rom_[address - ROM_BASE];
    if (address >= DATA_AREA_BASE && address < DATA_AREA_BASE + data_area_.size()) {
        return data_area_[address - DATA_AREA_BASE];
    }
    return 0xFF;
}

void Card::write(uint32_t address, uint8_t value) {
    ++accesses_;
    if (address >= WINDOW_BASE && address < WINDOW_END) window_write(address - WINDOW_BASE, value);
}

// The picture the CRT controller scans out of a plain VGA 256-colour mode: 4 pixels a
// character clock, the display-end line over the scan lines per row, and the offset
// register's 8 bytes per unit of the linear layout.
Card::Geometry Card::planar_geometry() const {
    int clocks = crtc_[0x01] + 1;
    int last_line = crtc_[0x12] | (crtc_[0x07] & 0x02) << 7 | (crtc_[0x07] & 0x40) << 3;
    int scan_lines = ((crtc_[0x09] & 0x1F) + 1) * (crtc_[0x09] & 0x80 ? 2 : 1);
    return {clocks * 4, (last_line + 1) / scan_lines, crtc_[0x13] * 8};
}

// Shows a new picture geometry: a BIOS mode set clears memory and loads the default
// DAC, a register change keeps both.
void Card::show_geometry(Geometry geometry, bool keep_memory) {
    std::vector<uint8_t> memory(std::size_t(memory_kb_) * 1024);
    if (keep_memory) {
        for (uint32_t i = 0; i < memory.size(); ++i) memory[i] = load(i);
    }
    std::array<Rgb6, 256> dac = display_.dac;
    geometry_ = geometry;
    set_graphics_mode(display_, geometry.width, geometry.height, true);
    if (keep_memory) display_.dac = dac;
    // A monitor shows a plain VGA mode at 4:3; a narrower picture is widened to it.
    bool narrow = geometry.width * 3 < geometry.height * 4;
    display_.shown_width = mode_ == Mode::planar_vga && narrow ? geometry.height * 4 / 3 : 0;
    aside_ = std::move(memory);
    if (!keep_memory) return;  // the mode set cleared the screen as well
    for (uint32_t i = 0; i < aside_.size(); ++i) {
        if (uint8_t* shown = visible_byte(i)) *shown = aside_[i];
    }
}

// Register writes of a plain VGA mode take effect when the picture is next used.
void Card::apply_pending_geometry() {
    if (!geometry_pending_) return;
    geometry_pending_ = false;
    if (mode_ != Mode::planar_vga || !mode_is_shown()) return;
    Geometry geometry = planar_geometry();
    if (geometry == geometry_ || geometry.width <= 0 || geometry.height <= 0) return;
    show_geometry(geometry, true);
}

}  // namespace pc::vga
