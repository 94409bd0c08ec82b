// What each chip adds to the VGA: its memory, its extension registers, the keys that
// unlock them, its identification values, its ports, how its bank registers move
// the window, its mode call and BIOS answers. One row per chip.
#include <array>

#include "platform/vga/chip_rows.h"

namespace pc::vga {

namespace {

constexpr uint16_t ATI_PORT = 0x1CE;
constexpr uint16_t TSENG_SEGMENT = 0x3CD, TSENG_KEY_A = 0x3BF, TSENG_KEY_B = 0x3D8;
constexpr uint16_t CT_SETUP = 0x46E8, CT_ENABLE = 0x103, CT_INDEX = 0x3D6;
constexpr uint16_t OAK_INDEX = 0x3DE, AHEAD_BANK = 0x3D0;

constexpr uint8_t CIRRUS1_ID = 0xEC;
constexpr uint8_t VIDEO7_KEY = 0xEA, CIRRUS54_KEY = 0x12;
constexpr uint8_t PARADISE_KEY = 0x05, COMPAQ_KEY = 0x05, AHEAD_KEY = 0x20;
constexpr uint8_t TRIDENT_VERSION = 0x03;  // second generation

using enum RegisterFile;
using Banks = Card::Banks;

Banks same(uint32_t bank) {
    return {bank, bank};
}

Banks split(uint32_t read, uint32_t write) {
    return {read, write};
}

}  // namespace

// The rows' functions, one or a few per chip; a chip without one of them has the
// plain VGA's.
struct ChipRules {
    static void no_reset(Card&) {}
    static uint8_t none_writable(const Card&, RegisterFile, uint8_t) { return 0; }
    static bool plain_read(const Card&, RegisterFile, uint8_t, uint8_t&) { return false; }
    static bool no_key(Card&, uint8_t) { return false; }
    static bool no_port_in(const Card&, uint16_t, uint8_t&) { return false; }
    static bool no_port_out(Card&, uint16_t, uint8_t) { return false; }
    static Banks bank_zero(const Card&) { return same(0); }
    static void no_bios(Registers&) {}
    static void no_rom(std::array<uint8_t, 0x8000>&) {}

    static uint32_t misc_bit5(const Card& c) { return (c.misc_output_ >> 5) & 1; }

    // An index port at base and its data port at base + 1.
    static bool indexed_out(Card& c, uint16_t port, uint8_t value, uint16_t base, uint8_t& index,
                            RegisterFile file) {
        if (port == base) index = value;
        if (port == base + 1) c.write_register(file, index, value);
        return port == base || port == base + 1;
    }
    static uint8_t indexed_in(const Card& c, RegisterFile file, uint8_t index,
                              const std::array<uint8_t, 256>& registers) {
        return c.writable_bits(file, index) ? registers[index] : 0xFF;
    }

    static Banks vesa_banks(const Card& c) { return same(c.vesa_window_); }

    static void ati_reset(Card& c) { c.ati_[0xB0] = 0x18; }  // 1 MB
    static uint8_t ati_writable(const Card&, RegisterFile file, uint8_t index) {
        return file == ati && index >= 0xB0 && index <= 0xBF ? 0xFF : 0;
    }
    static bool ati_port_in(const Card& c, uint16_t port, uint8_t& value) {
        if (port != ATI_PORT + 1) return false;
        value = indexed_in(c, ati, c.ati_index_, c.ati_);
        return true;
    }
    static bool ati_port_out(Card& c, uint16_t port, uint8_t value) {
        return indexed_out(c, port, value, ATI_PORT, c.ati_index_, ati);
    }
    static Banks ati_banks(const Card& c) { return same((c.ati_[0xB2] >> 1) & 0x0F); }
    static void ati_rom(std::array<uint8_t, 0x8000>& rom) {
        rom[0x10] = 0xCE;  // the extended registers' port, 01CEh
        rom[0x11] = 0x01;
        rom[0x40] = '3';
        rom[0x41] = '1';
        rom[0x43] = '5';  // revision
    }

    static uint8_t everex_writable(const Card&, RegisterFile file, uint8_t index) {
        return file == sequencer && index == 0x08 ? 0x80 : 0;
    }
    static Banks everex_banks(const Card& c) {
        return same((c.sequencer_[0x08] >> 7) | ((misc_bit5(c) ^ 1) << 1));
    }
    static void everex_bios(Registers& r) {
        if (r.ax != 0x7000) return;
        r.ax = (r.ax & 0xFF00) | 0x70;
        r.cx = 0x4000;  // CH bit 6: 512 KB
    }

    static uint8_t compaq_writable(const Card& c, RegisterFile file, uint8_t index) {
        if (file != graphics) return 0;
        if (index == 0x0F) return 0x0F;
        return index == 0x45 && c.graphics_[0x0F] == COMPAQ_KEY ? 0xFF : 0;
    }
    static Banks compaq_banks(const Card& c) { return same(c.graphics_[0x45]); }
    static void compaq_bios(Registers& r) {
        if (r.ax == 0xBF03) r.cx |= 0x40;
    }

    static uint8_t ncr_writable(const Card& c, RegisterFile file, uint8_t index) {
        if (file != sequencer) return 0;
        if (index == 0x05 || index == 0x18 || index == 0x19) return 0xFF;
        return index == 0x10 && (c.sequencer_[0x05] & 1) ? 0xFF : 0;
    }
    static Banks ncr_banks(const Card& c) { return same(c.sequencer_[0x18]); }

    static void trident_reset(Card& c) { c.crtc_[0x1F] = 0x02; }  // 1 MB
    static uint8_t trident_writable(const Card&, RegisterFile file, uint8_t index) {
        return file == sequencer && index == 0x0E ? 0x0F : 0;
    }
    static bool trident_read(const Card& c, RegisterFile file, uint8_t index, uint8_t& value) {
        if (file == sequencer && index == 0x0B) {
            value = TRIDENT_VERSION;
        } else if (file == crtc && index == 0x1F) {
            value = c.crtc_[0x1F];
        } else {
            return false;
        }
        return true;
    }
    static Banks trident_banks(const Card& c) { return same((c.sequencer_[0x0E] ^ 0x02) & 0x0F); }

    static uint8_t video7_writable(const Card& c, RegisterFile file, uint8_t index) {
        return file == sequencer && (index == 0xF6 || index == 0xF9) && c.unlocked_ ? 0xFF : 0;
    }
    // The key register reads 1 while unlocked.
    static bool unlock_state_read(const Card& c, RegisterFile file, uint8_t index, uint8_t& value) {
        if (file != sequencer || index != 0x06) return false;
        value = c.unlocked_ ? 1 : 0;
        return true;
    }
    static bool video7_key(Card& c, uint8_t value) {
        c.unlocked_ = value == VIDEO7_KEY;
        return true;
    }
    static Banks video7_banks(const Card& c) {
        uint32_t low = (c.sequencer_[0xF9] & 1) | (misc_bit5(c) << 1);
        return split(low | ((c.sequencer_[0xF6] >> 2) & 3) << 2, low | (c.sequencer_[0xF6] & 3)
                                                                           << 2);
    }
    static void video7_bios(Registers& r) {
        if (r.ax == 0x6F00)
            r.bx = 0x5637;
        else if (r.ax == 0x6F07)
            r.ax = 0x8200 | r.al();  // bit 7: VRAM; 2 x 256 KB
    }

    static uint8_t genoa_writable(const Card&, RegisterFile file, uint8_t index) {
        if (file == crtc && index == 0x2E) return 0x03;
        return file == sequencer && index == 0x06 ? 0x7F : 0;
    }
    static Banks genoa_banks(const Card& c) {
        return split((c.sequencer_[0x06] >> 3) & 7, c.sequencer_[0x06] & 7);
    }

    static bool cirrus1_read(const Card& c, RegisterFile file, uint8_t index, uint8_t& value) {
        if (file != crtc || index != 0x1F) return unlock_state_read(c, file, index, value);
        value = CIRRUS1_ID;
        return true;
    }
    static bool cirrus1_key(Card& c, uint8_t value) {
        c.unlocked_ = value == CIRRUS1_ID;
        return true;
    }

    static void paradise_reset(Card& c) { c.graphics_[0x0B] = 0x80; }  // 512 KB
    static uint8_t paradise_writable(const Card& c, RegisterFile file, uint8_t index) {
        if (file != graphics) return 0;
        if (index == 0x0F) return 0x07;
        return index >= 0x09 && index <= 0x0B && c.graphics_[0x0F] == PARADISE_KEY ? 0xFF : 0;
    }
    static bool paradise_read(const Card& c, RegisterFile file, uint8_t index, uint8_t& value) {
        if (file != graphics || index < 0x09 || index > 0x0B || c.graphics_[0x0F] == PARADISE_KEY)
            return false;
        value = 0;  // locked
        return true;
    }
    static Banks paradise_banks(const Card& c) { return same(c.graphics_[0x09]); }

    static uint8_t ct_writable(const Card& c, RegisterFile file, uint8_t index) {
        return file == ct && index == 0x10 && (c.ct_enable_ & 0x80) ? 0x7F : 0;
    }
    static bool ct_port_in(const Card& c, uint16_t port, uint8_t& value) {
        if (port != CT_INDEX + 1) return false;
        value = indexed_in(c, ct, c.ct_index_, c.ct_);
        return true;
    }
    static bool ct_port_out(Card& c, uint16_t port, uint8_t value) {
        if (port == CT_SETUP) c.ct_setup_ = value;
        if (port == CT_ENABLE && (c.ct_setup_ & 0x10)) c.ct_enable_ = value;  // in setup mode
        return port == CT_SETUP || port == CT_ENABLE ||
               indexed_out(c, port, value, CT_INDEX, c.ct_index_, ct);
    }
    static Banks ct_banks(const Card& c) { return same(c.ct_[0x10]); }
    static void ct_bios(Registers& r) {
        if (r.ax != 0x5F00) return;
        r.ax = (r.ax & 0xFF00) | 0x5F;
        r.bx = 0x0100;  // BH 1: 512 KB
    }

    static uint8_t tseng3000_writable(const Card&, RegisterFile file, uint8_t index) {
        return file == crtc && index == 0x25 ? 0x1F : 0;
    }
    static bool tseng3000_port_in(const Card& c, uint16_t port, uint8_t& value) {
        if (port != TSENG_SEGMENT) return false;
        value = c.tseng_segment_;
        return true;
    }
    static bool tseng3000_port_out(Card& c, uint16_t port, uint8_t value) {
        if (port == TSENG_SEGMENT) c.tseng_segment_ = value & 0x7F;
        return port == TSENG_SEGMENT;
    }
    static Banks tseng3000_banks(const Card& c) {
        return split((c.tseng_segment_ >> 3) & 7, c.tseng_segment_ & 7);
    }

    static void tseng4000_reset(Card& c) { c.crtc_[0x37] = 0x0B; }  // 1 MB
    static uint8_t tseng4000_writable(const Card&, RegisterFile file, uint8_t index) {
        if (file != crtc) return 0;
        return index == 0x33 ? 0x0F : index == 0x37 ? 0xFF : 0;
    }
    // The ET4000's segment register answers once its key has been written.
    static bool tseng_keyed(const Card& c) {
        return c.tseng_key_3bf_ == 0x03 && c.tseng_key_3d8_ == 0xA0;
    }
    static bool tseng4000_port_in(const Card& c, uint16_t port, uint8_t& value) {
        if (port != TSENG_SEGMENT || !tseng_keyed(c)) return false;
        value = c.tseng_segment_;
        return true;
    }
    static bool tseng4000_port_out(Card& c, uint16_t port, uint8_t value) {
        if (port == TSENG_KEY_A) c.tseng_key_3bf_ = value;
        if (port == TSENG_KEY_B) c.tseng_key_3d8_ = value;
        if (port == TSENG_SEGMENT && tseng_keyed(c)) c.tseng_segment_ = value;
        return port == TSENG_SEGMENT || port == TSENG_KEY_A || port == TSENG_KEY_B;
    }
    static Banks tseng4000_banks(const Card& c) {
        return split(c.tseng_segment_ >> 4, c.tseng_segment_ & 0x0F);
    }

    static uint8_t ahead_writable(const Card& c, RegisterFile file, uint8_t index) {
        if (file != graphics) return 0;
        if (index == 0x0F) return 0xFE;
        return index == 0x0D && c.graphics_[0x0F] == AHEAD_KEY ? 0xFF : 0;
    }
    static bool ahead_a_port_in(const Card& c, uint16_t port, uint8_t& value) {
        if (port != AHEAD_BANK) return false;
        value = c.ahead_bank_;
        return true;
    }
    static bool ahead_a_port_out(Card& c, uint16_t port, uint8_t value) {
        if (port == AHEAD_BANK) c.ahead_bank_ = value & 0x07;
        return port == AHEAD_BANK;
    }
    static Banks ahead_a_banks(const Card& c) {
        return same(misc_bit5(c) | uint32_t(c.ahead_bank_) << 1);
    }
    static bool ahead_b_read(const Card& c, RegisterFile file, uint8_t index, uint8_t& value) {
        if (file != graphics || index != 0x0F) return false;
        value = c.graphics_[0x0F] | 1;
        return true;
    }
    static Banks ahead_b_banks(const Card& c) {
        return split(c.graphics_[0x0D] >> 4, c.graphics_[0x0D] & 0x0F);
    }

    static void cirrus54_reset(Card& c) { c.sequencer_[0x0A] = 0x03; }  // 2 MB
    static uint8_t cirrus54_writable(const Card& c, RegisterFile file, uint8_t index) {
        if (!c.unlocked_) return 0;
        if (file == sequencer) return index >= 0x07 && index <= 0x1F ? 0xFF : 0;
        return file == graphics && index >= 0x09 && index <= 0x0B ? 0xFF : 0;
    }
    static bool cirrus54_read(const Card& c, RegisterFile file, uint8_t index, uint8_t& value) {
        if (file != sequencer || index != 0x06) return false;
        value = c.unlocked_ ? CIRRUS54_KEY : 0x0F;
        return true;
    }
    static bool cirrus54_key(Card& c, uint8_t value) {
        c.unlocked_ = value == CIRRUS54_KEY;
        return true;
    }
    static Banks cirrus54_banks(const Card& c) { return same(c.graphics_[0x09]); }

    static uint8_t oak_writable(const Card&, RegisterFile file, uint8_t index) {
        return file == oak && (index == 0x0D || index == 0x11) ? 0xFF : 0;
    }
    static bool oak_port_in(const Card& c, uint16_t port, uint8_t& value) {
        if (port == OAK_INDEX + 1) {
            value = indexed_in(c, oak, c.oak_index_, c.oak_);
        } else if (port == OAK_INDEX) {
            value = c.oak_index_;
        } else {
            return false;
        }
        return true;
    }
    static bool oak_port_out(Card& c, uint16_t port, uint8_t value) {
        return indexed_out(c, port, value, OAK_INDEX, c.oak_index_, oak);
    }
    static Banks oak_banks(const Card& c) { return split(c.oak_[0x11] >> 4, c.oak_[0x11] & 0x0F); }
};

namespace {

using R = ChipRules;
constexpr ModeCall NO_CALL = {0, -1};

// clang-format off
constexpr std::array<ChipRow, CHIP_COUNT> CHIPS = {{
    {Chip::vesa, 2048, 64, R::no_reset, R::none_writable, R::plain_read, R::no_key, R::no_port_in, R::no_port_out, R::vesa_banks, NO_CALL, R::no_bios, R::no_rom},
    {Chip::ati, 1024, 64, R::ati_reset, R::ati_writable, R::plain_read, R::no_key, R::ati_port_in, R::ati_port_out, R::ati_banks, {0x0064, -1}, R::no_bios, R::ati_rom},
    {Chip::everex, 512, 64, R::no_reset, R::everex_writable, R::plain_read, R::no_key, R::no_port_in, R::no_port_out, R::everex_banks, {0x0070, 0x32}, R::everex_bios, R::no_rom},
    {Chip::compaq, 512, 4, R::no_reset, R::compaq_writable, R::plain_read, R::no_key, R::no_port_in, R::no_port_out, R::compaq_banks, {0x002E, -1}, R::compaq_bios, R::no_rom},
    {Chip::ncr, 512, 16, R::no_reset, R::ncr_writable, R::plain_read, R::no_key, R::no_port_in, R::no_port_out, R::ncr_banks, {0x005D, -1}, R::no_bios, R::no_rom},
    {Chip::trident, 1024, 64, R::trident_reset, R::trident_writable, R::trident_read, R::no_key, R::no_port_in, R::no_port_out, R::trident_banks, {0x005F, -1}, R::no_bios, R::no_rom},
    {Chip::video7, 512, 64, R::no_reset, R::video7_writable, R::unlock_state_read, R::video7_key, R::no_port_in, R::no_port_out, R::video7_banks, {0x6F05, 0x6A}, R::video7_bios, R::no_rom},
    {Chip::genoa, 512, 64, R::no_reset, R::genoa_writable, R::plain_read, R::no_key, R::no_port_in, R::no_port_out, R::genoa_banks, {0x005F, -1}, R::no_bios, R::no_rom},
    {Chip::cirrus1, 256, 64, R::no_reset, R::none_writable, R::cirrus1_read, R::cirrus1_key, R::no_port_in, R::no_port_out, R::bank_zero, NO_CALL, R::no_bios, R::no_rom},
    {Chip::paradise, 512, 4, R::paradise_reset, R::paradise_writable, R::paradise_read, R::no_key, R::no_port_in, R::no_port_out, R::paradise_banks, {0x005D, -1}, R::no_bios, R::no_rom},
    {Chip::ct, 512, 16, R::no_reset, R::ct_writable, R::plain_read, R::no_key, R::ct_port_in, R::ct_port_out, R::ct_banks, {0x0072, -1}, R::ct_bios, R::no_rom},
    {Chip::tseng3000, 512, 64, R::no_reset, R::tseng3000_writable, R::plain_read, R::no_key, R::tseng3000_port_in, R::tseng3000_port_out, R::tseng3000_banks, {0x0037, -1}, R::no_bios, R::no_rom},
    {Chip::tseng4000, 1024, 64, R::tseng4000_reset, R::tseng4000_writable, R::plain_read, R::no_key, R::tseng4000_port_in, R::tseng4000_port_out, R::tseng4000_banks, {0x0037, -1}, R::no_bios, R::no_rom},
    {Chip::ahead_a, 512, 64, R::no_reset, R::ahead_writable, R::plain_read, R::no_key, R::ahead_a_port_in, R::ahead_a_port_out, R::ahead_a_banks, {0x0063, -1}, R::no_bios, R::no_rom},
    {Chip::ahead_b, 512, 64, R::no_reset, R::ahead_writable, R::ahead_b_read, R::no_key, R::no_port_in, R::no_port_out, R::ahead_b_banks, {0x0063, -1}, R::no_bios, R::no_rom},
    {Chip::cirrus54, 2048, 4, R::cirrus54_reset, R::cirrus54_writable, R::cirrus54_read, R::cirrus54_key, R::no_port_in, R::no_port_out, R::cirrus54_banks, {0x005D, -1}, R::no_bios, R::no_rom},
    {Chip::oak, 512, 64, R::no_reset, R::oak_writable, R::plain_read, R::no_key, R::oak_port_in, R::oak_port_out, R::oak_banks, {0x0059, -1}, R::no_bios, R::no_rom},
    {Chip::none, 256, 64, R::no_reset, R::none_writable, R::plain_read, R::no_key, R::no_port_in, R::no_port_out, R::bank_zero, NO_CALL, R::no_bios, R::no_rom},
}};
// clang-format on

constexpr bool in_chip_order() {
    for (int i = 0; i < CHIP_COUNT; ++i)
        if (CHIPS[std::size_t(i)].chip != Chip(i)) return false;
    return true;
}
static_assert(in_chip_order(), "a row for each chip, in the order of Chip");

}  // namespace

const ChipRow& chip_row(Chip chip) {
    return CHIPS[std::size_t(chip)];
}

void Card::reset_chip_registers() {
    const ChipRow& row = chip_row(config_.chip);
    memory_kb_ = row.memory_kb;
    granularity_kb_ = row.granularity_kb;
    row.reset(*this);
}

uint8_t Card::chip_writable_bits(RegisterFile file, uint8_t index) const {
    return chip_row(config_.chip).writable(*this, file, index);
}

bool Card::chip_read(RegisterFile file, uint8_t index, uint8_t& value) const {
    return chip_row(config_.chip).read(*this, file, index, value);
}

bool Card::chip_write(RegisterFile file, uint8_t index, uint8_t value) {
    if (file != sequencer || index != 0x06) return false;
    return chip_row(config_.chip).key(*this, value);
}

bool Card::chip_port_in(uint16_t port, uint8_t& value) const {
    return chip_row(config_.chip).port_in(*this, port, value);
}

bool Card::chip_port_out(uint16_t port, uint8_t value) {
    return chip_row(config_.chip).port_out(*this, port, value);
}

Card::Banks Card::banks() const {
    return chip_row(config_.chip).banks(*this);
}

}  // namespace pc::vga
