// The standard VGA ports and register files; the chips' additions are in
// chip_registers.cpp.
#include "platform/vga/card.h"

#include <utility>

namespace pc::vga {

namespace {

constexpr uint16_t MISC_WRITE = 0x3C2, MISC_READ = 0x3CC;
constexpr uint16_t SEQ_INDEX = 0x3C4, SEQ_DATA = 0x3C5;
constexpr uint16_t GR_INDEX = 0x3CE, GR_DATA = 0x3CF;
constexpr uint16_t CRTC_INDEX = 0x3D4, CRTC_DATA = 0x3D5;
constexpr uint16_t DAC_READ_INDEX = 0x3C7, DAC_WRITE_INDEX = 0x3C8, DAC_DATA = 0x3C9;

// How many registers of each standard file a VGA has.
constexpr int STANDARD_SEQUENCER = 5, STANDARD_GRAPHICS = 9, STANDARD_CRTC = 0x19;
constexpr uint8_t CRTC_PROTECT = 0x11;

}  // namespace

CardConfig card_config(Chip chip) {
    return {chip, chip == Chip::vesa};
}

// The display is held by reference, so it must outlive the card. The chip's memory size,
// granularity and seeded registers are set first, so they are in place when the ROM and the data
// area are filled in.
Card::Card(Display& display, CardConfig config) : display_(display), config_(config) {
    reset_chip_registers();
    build_rom();
    set_data_area(3, 80, 25, 16);
}

std::array<uint8_t, 256>& Card::file_of(RegisterFile file) {
    // The const overload holds the one switch over the files. Casting its result back is sound
    // because this overload runs only on a card that is not const.
    return const_cast<std::array<uint8_t, 256>&>(std::as_const(*this).file_of(file));
}

const std::array<uint8_t, 256>& Card::file_of(RegisterFile file) const {
    switch (file) {
        case RegisterFile::sequencer:
            return sequencer_;
        case RegisterFile::graphics:
            return graphics_;
        case RegisterFile::crtc:
            return crtc_;
        case RegisterFile::ati:
            return ati_;
        case RegisterFile::oak:
            return oak_;
        case RegisterFile::ct:
            return ct_;
    }
    return sequencer_;
}

uint8_t Card::register_value(RegisterFile file, uint8_t index) const {
    // The stored byte as it is, without locks, masks or substituted answers. On cirrus1, CRTC
    // register 1Fh reads ECh through the port, while this returns what the array holds.
    return file_of(file)[index];
}

// A register the card does not have reads as all ones and keeps nothing.
uint8_t Card::read_register(RegisterFile file, uint8_t index) {
    uint8_t value = 0;
    // The chip answers first, because some identification registers have no writable bits and
    // would otherwise read as FFh. Trident's sequencer register 0Bh is one of these.
    if (chip_read(file, index, value)) return value;
    return writable_bits(file, index) ? file_of(file)[index] : 0xFF;
}

void Card::write_register(RegisterFile file, uint8_t index, uint8_t value) {
    // Bit 7 of CRTC register 11h protects registers 00h to 07h. Register 11h lies outside that
    // range, so a program can still clear the bit and lift the protection.
    if (file == RegisterFile::crtc && index <= 7 && (crtc_[CRTC_PROTECT] & 0x80)) return;
    if (chip_write(file, index, value)) return;
    // Bits outside the mask keep their old value, and a mask of 0 drops the write. With
    // tseng3000's mask of 1Fh for CRTC register 25h, writing FFh over 00h stores 1Fh.
    uint8_t mask = writable_bits(file, index);
    uint8_t& held = file_of(file)[index];
    held = uint8_t((held & ~mask) | (value & mask));
    // A mode change takes many register writes, so the new geometry is only marked as pending
    // here. Working it out after each write would use half-changed register sets.
    if (file == RegisterFile::crtc || file == RegisterFile::sequencer) geometry_pending_ = true;
}

// The mask of bits a write may change; 0 also makes the register read as absent. Standard indexes
// are settled here, so a chip's own masks count only above them or in its own files: sequencer
// index 04h gives FFh, but 06h is left to the chip.
uint8_t Card::writable_bits(RegisterFile file, uint8_t index) const {
    switch (file) {
        case RegisterFile::sequencer:
            if (index < STANDARD_SEQUENCER) return 0xFF;
            break;
        case RegisterFile::graphics:
            if (index < STANDARD_GRAPHICS) return 0xFF;
            break;
        case RegisterFile::crtc:
            if (index < STANDARD_CRTC) return 0xFF;
            break;
        default:
            break;
    }
    return chip_writable_bits(file, index);
}

uint8_t Card::in(uint16_t port) {
    ++accesses_;
    uint8_t value = 0xFF;
    switch (port) {
        case MISC_READ:
            return misc_output_;
        case SEQ_INDEX:
            return sequencer_index_;
        case SEQ_DATA:
            return read_register(RegisterFile::sequencer, sequencer_index_);
        case GR_INDEX:
            return graphics_index_;
        case GR_DATA:
            return read_register(RegisterFile::graphics, graphics_index_);
        case CRTC_INDEX:
            return crtc_index_;
        case CRTC_DATA:
            return read_register(RegisterFile::crtc, crtc_index_);
        case DAC_DATA:
            return dac_read();
        default:
            break;
    }
    // Ports the switch did not take go to the chip. One that the chip does not claim leaves value
    // at FFh.
    chip_port_in(port, value);
    return value;
}

void Card::out(uint16_t port, uint8_t value) {
    ++accesses_;
    switch (port) {
        case MISC_WRITE:
            misc_output_ = value;
            return;
        case SEQ_INDEX:
            sequencer_index_ = value;
            return;
        case SEQ_DATA:
            write_register(RegisterFile::sequencer, sequencer_index_, value);
            return;
        case GR_INDEX:
            graphics_index_ = value;
            return;
        case GR_DATA:
            write_register(RegisterFile::graphics, graphics_index_, value);
            return;
        case CRTC_INDEX:
            crtc_index_ = value;
            return;
        case CRTC_DATA:
            write_register(RegisterFile::crtc, crtc_index_, value);
            return;
        case DAC_READ_INDEX:
            dac_read_index_ = value;
            // Setting an index also restarts its colour sequence, so a half-finished triple cannot
            // shift the components that follow. Reading and writing keep separate indexes and
            // steps and do not disturb each other.
            dac_read_step_ = 0;
            return;
        case DAC_WRITE_INDEX:
            dac_write_index_ = value;
            dac_write_step_ = 0;
            return;
        case DAC_DATA:
            dac_write(value);
            return;
        default:
            break;
    }
    chip_port_out(port, value);
}

// The DAC takes red, green and blue in turn, then moves to the next entry.
void Card::dac_write(uint8_t value) {
    uint8_t component = value & 0x3F;
    if (dac_write_step_ == 0) dac_latch_.r = component;
    if (dac_write_step_ == 1) dac_latch_.g = component;
    if (dac_write_step_ == 2) {
        dac_latch_.b = component;
        // The entry changes only when blue arrives, so the palette never holds a partly written
        // colour. The 8-bit index wraps from 255 to 0.
        display_.dac[dac_write_index_++] = dac_latch_;
        display_.touch();
    }
    dac_write_step_ = (dac_write_step_ + 1) % 3;
}

uint8_t Card::dac_read() {
    const Rgb6& entry = display_.dac[dac_read_index_];
    uint8_t value = dac_read_step_ == 0 ? entry.r : dac_read_step_ == 1 ? entry.g : entry.b;
    if (++dac_read_step_ == 3) {
        dac_read_step_ = 0;
        ++dac_read_index_;
    }
    return value;
}

}  // namespace pc::vga
