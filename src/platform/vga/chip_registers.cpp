// What each chip adds to the VGA: its extension registers, the keys that unlock
// them, its identification values, and how its bank registers move the window.
#include <array>

#include "platform/vga/card.h"

namespace pc::vga {

namespace {

struct ChipTraits {
    int memory_kb;
    int granularity_kb;
};

constexpr std::array<ChipTraits, CHIP_COUNT> TRAITS = {{
    {2048, 64},  // vesa
    {1024, 64},  // ati
    {512, 64},   // everex
    {512, 4},    // compaq
    {512, 16},   // ncr
    {1024, 64},  // trident
    {512, 64},   // video7
    {512, 64},   // genoa
    {256, 64},   // cirrus1
    {512, 4},    // paradise
    {512, 16},   // ct
    {512, 64},   // tseng3000
    {1024, 64},  // tseng4000
    {512, 64},   // ahead_a
    {512, 64},   // ahead_b
    {2048, 4},   // cirrus54
    {512, 64},   // oak
    {256, 64},   // none
}};

constexpr uint16_t ATI_PORT = 0x1CE;
constexpr uint16_t TSENG_SEGMENT = 0x3CD, TSENG_KEY_A = 0x3BF, TSENG_KEY_B = 0x3D8;
constexpr uint16_t CT_SETUP = 0x46E8, CT_ENABLE = 0x103, CT_INDEX = 0x3D6;
constexpr uint16_t OAK_INDEX = 0x3DE, AHEAD_BANK = 0x3D0;

constexpr uint8_t CIRRUS1_ID = 0xEC;
constexpr uint8_t VIDEO7_KEY = 0xEA, CIRRUS54_KEY = 0x12;
constexpr uint8_t PARADISE_KEY = 0x05, COMPAQ_KEY = 0x05, AHEAD_KEY = 0x20;
constexpr uint8_t TRIDENT_VERSION = 0x03;  // second generation

}  // namespace

void Card::reset_chip_registers() {
    const ChipTraits& traits = TRAITS[std::size_t(config_.chip)];
    memory_kb_ = traits.memory_kb;
    granularity_kb_ = traits.granularity_kb;
    switch (config_.chip) {
        case Chip::ati:
            ati_[0xB0] = 0x18;
            break;  // 1 MB
        case Chip::trident:
            crtc_[0x1F] = 0x02;
            break;  // 1 MB
        case Chip::paradise:
            graphics_[0x0B] = 0x80;
            break;  // 512 KB
        case Chip::tseng4000:
            crtc_[0x37] = 0x0B;
            break;  // 1 MB
        case Chip::cirrus54:
            sequencer_[0x0A] = 0x03;
            break;  // 2 MB
        default:
            break;
    }
}

uint8_t Card::chip_writable_bits(RegisterFile file, uint8_t index) const {
    using enum RegisterFile;
    switch (config_.chip) {
        case Chip::ati:
            return file == ati && index >= 0xB0 && index <= 0xBF ? 0xFF : 0;
        case Chip::everex:
            return file == sequencer && index == 0x08 ? 0x80 : 0;
        case Chip::compaq:
            if (file != graphics) return 0;
            if (index == 0x0F) return 0x0F;
            return index == 0x45 && graphics_[0x0F] == COMPAQ_KEY ? 0xFF : 0;
        case Chip::ncr:
            if (file != sequencer) return 0;
            if (index == 0x05 || index == 0x18 || index == 0x19) return 0xFF;
            return index == 0x10 && (sequencer_[0x05] & 1) ? 0xFF : 0;
        case Chip::trident:
            return file == sequencer && index == 0x0E ? 0x0F : 0;
        case Chip::video7:
            return file == sequencer && (index == 0xF6 || index == 0xF9) && unlocked_ ? 0xFF : 0;
        case Chip::genoa:
            if (file == crtc && index == 0x2E) return 0x03;
            return file == sequencer && index == 0x06 ? 0x7F : 0;
        case Chip::paradise:
            if (file != graphics) return 0;
            if (index == 0x0F) return 0x07;
            return index >= 0x09 && index <= 0x0B && graphics_[0x0F] == PARADISE_KEY ? 0xFF : 0;
        case Chip::ct:
            return file == ct && index == 0x10 && (ct_enable_ & 0x80) ? 0x7F : 0;
        case Chip::tseng3000:
            return file == crtc && index == 0x25 ? 0x1F : 0;
        case Chip::tseng4000:
            if (file != crtc) return 0;
            return index == 0x33 ? 0x0F : index == 0x37 ? 0xFF : 0;
        case Chip::ahead_a:
        case Chip::ahead_b:
            if (file != graphics) return 0;
            if (index == 0x0F) return 0xFE;
            return index == 0x0D && graphics_[0x0F] == AHEAD_KEY ? 0xFF : 0;
        case Chip::cirrus54:
            if (!unlocked_) return 0;
            if (file == sequencer) return index >= 0x07 && index <= 0x1F ? 0xFF : 0;
            return file == graphics && index >= 0x09 && index <= 0x0B ? 0xFF : 0;
        case Chip::oak:
            return file == oak && (index == 0x0D || index == 0x11) ? 0xFF : 0;
        default:
            return 0;
    }
}

// Registers whose reads are not what was written: identification values and keys.
bool Card::chip_read(RegisterFile file, uint8_t index, uint8_t& value) const {
    using enum RegisterFile;
    Chip chip = config_.chip;
    if (chip == Chip::trident && file == sequencer && index == 0x0B) {
        value = TRIDENT_VERSION;
    } else if (chip == Chip::trident && file == crtc && index == 0x1F) {
        value = crtc_[0x1F];
    } else if (chip == Chip::video7 && file == sequencer && index == 0x06) {
        value = unlocked_ ? 1 : 0;
    } else if (chip == Chip::cirrus1 && file == crtc && index == 0x1F) {
        value = CIRRUS1_ID;
    } else if (chip == Chip::cirrus1 && file == sequencer && index == 0x06) {
        value = unlocked_ ? 1 : 0;
    } else if (chip == Chip::cirrus54 && file == sequencer && index == 0x06) {
        value = unlocked_ ? CIRRUS54_KEY : 0x0F;
    } else if (chip == Chip::paradise && file == graphics && index >= 0x09 && index <= 0x0B &&
               graphics_[0x0F] != PARADISE_KEY) {
        value = 0;  // locked
    } else if (chip == Chip::ahead_b && file == graphics && index == 0x0F) {
        value = graphics_[0x0F] | 1;
    } else {
        return false;
    }
    return true;
}

bool Card::chip_write(RegisterFile file, uint8_t index, uint8_t value) {
    using enum RegisterFile;
    if (file != sequencer || index != 0x06) return false;
    switch (config_.chip) {
        case Chip::video7:
            unlocked_ = value == VIDEO7_KEY;
            return true;
        case Chip::cirrus1:
            unlocked_ = value == CIRRUS1_ID;
            return true;
        case Chip::cirrus54:
            unlocked_ = value == CIRRUS54_KEY;
            return true;
        default:
            return false;
    }
}

bool Card::chip_port_in(uint16_t port, uint8_t& value) const {
    Chip chip = config_.chip;
    if (chip == Chip::ati && port == ATI_PORT + 1) {
        value = writable_bits(RegisterFile::ati, ati_index_) ? ati_[ati_index_] : 0xFF;
    } else if (chip == Chip::tseng3000 && port == TSENG_SEGMENT) {
        value = tseng_segment_;
    } else if (chip == Chip::tseng4000 && port == TSENG_SEGMENT && tseng_keyed()) {
        value = tseng_segment_;
    } else if (chip == Chip::ct && port == CT_INDEX + 1) {
        value = writable_bits(RegisterFile::ct, ct_index_) ? ct_[ct_index_] : 0xFF;
    } else if (chip == Chip::oak && port == OAK_INDEX + 1) {
        value = writable_bits(RegisterFile::oak, oak_index_) ? oak_[oak_index_] : 0xFF;
    } else if (chip == Chip::oak && port == OAK_INDEX) {
        value = oak_index_;
    } else if (chip == Chip::ahead_a && port == AHEAD_BANK) {
        value = ahead_bank_;
    } else {
        return false;
    }
    return true;
}

bool Card::chip_port_out(uint16_t port, uint8_t value) {
    Chip chip = config_.chip;
    auto indexed = [&](uint16_t base, uint8_t& index, RegisterFile file) {
        if (port == base) index = value;
        if (port == base + 1) write_register(file, index, value);
        return port == base || port == base + 1;
    };
    switch (chip) {
        case Chip::ati:
            return indexed(ATI_PORT, ati_index_, RegisterFile::ati);
        case Chip::oak:
            return indexed(OAK_INDEX, oak_index_, RegisterFile::oak);
        case Chip::ct:
            if (port == CT_SETUP) ct_setup_ = value;
            if (port == CT_ENABLE && (ct_setup_ & 0x10)) ct_enable_ = value;  // in setup mode
            return port == CT_SETUP || port == CT_ENABLE ||
                   indexed(CT_INDEX, ct_index_, RegisterFile::ct);
        case Chip::tseng3000:
            if (port == TSENG_SEGMENT) tseng_segment_ = value & 0x7F;
            return port == TSENG_SEGMENT;
        case Chip::tseng4000:
            if (port == TSENG_KEY_A) tseng_key_3bf_ = value;
            if (port == TSENG_KEY_B) tseng_key_3d8_ = value;
            if (port == TSENG_SEGMENT && tseng_keyed()) tseng_segment_ = value;
            return port == TSENG_SEGMENT || port == TSENG_KEY_A || port == TSENG_KEY_B;
        case Chip::ahead_a:
            if (port == AHEAD_BANK) ahead_bank_ = value & 0x07;
            return port == AHEAD_BANK;
        default:
            return false;
    }
}

// The ET4000's segment register answers once its key has been written.
bool Card::tseng_keyed() const {
    return tseng_key_3bf_ == 0x03 && tseng_key_3d8_ == 0xA0;
}

// The banks the window at A000h reads and writes, in steps of the granularity.
Card::Banks Card::banks() const {
    auto same = [](uint32_t bank) { return Banks{bank, bank}; };
    auto split = [](uint32_t read, uint32_t write) { return Banks{read, write}; };
    uint32_t misc_bit5 = (misc_output_ >> 5) & 1;
    switch (config_.chip) {
        case Chip::vesa:
            return same(vesa_window_);
        case Chip::ati:
            return same((ati_[0xB2] >> 1) & 0x0F);
        case Chip::everex:
            return same((sequencer_[0x08] >> 7) | ((misc_bit5 ^ 1) << 1));
        case Chip::compaq:
            return same(graphics_[0x45]);
        case Chip::ncr:
            return same(sequencer_[0x18]);
        case Chip::trident:
            return same((sequencer_[0x0E] ^ 0x02) & 0x0F);
        case Chip::video7: {
            uint32_t low = (sequencer_[0xF9] & 1) | (misc_bit5 << 1);
            return split(low | ((sequencer_[0xF6] >> 2) & 3) << 2, low | (sequencer_[0xF6] & 3)
                                                                             << 2);
        }
        case Chip::genoa:
            return split((sequencer_[0x06] >> 3) & 7, sequencer_[0x06] & 7);
        case Chip::paradise:
            return same(graphics_[0x09]);
        case Chip::ct:
            return same(ct_[0x10]);
        case Chip::tseng3000:
            return split((tseng_segment_ >> 3) & 7, tseng_segment_ & 7);
        case Chip::tseng4000:
            return split(tseng_segment_ >> 4, tseng_segment_ & 0x0F);
        case Chip::ahead_a:
            return same(misc_bit5 | uint32_t(ahead_bank_) << 1);
        case Chip::ahead_b:
            return split(graphics_[0x0D] >> 4, graphics_[0x0D] & 0x0F);
        case Chip::cirrus54:
            return same(graphics_[0x09]);
        case Chip::oak:
            return split(oak_[0x11] >> 4, oak_[0x11] & 0x0F);
        default:
            return same(0);
    }
}

}  // namespace pc::vga
