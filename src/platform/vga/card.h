// The virtual VGA card with its super-VGA extensions: registers behind the I/O
// ports, the video BIOS of interrupt 10h, the ROM, and video memory seen through
// the window at A000h. It behaves as one chip and answers that chip's probe only.
// The visible part of video memory is the display's framebuffer itself; the rest
// of the memory is kept aside.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "platform/machine/machine.h"
#include "platform/vga/chip.h"

namespace pc::vga {

struct CardConfig {
    Chip chip = Chip::vesa;
    bool vesa_bios = true;  // the VESA BIOS extension (functions 4Fxxh)
};

// The card a setting describes: a plain VESA card, or a chip without a VESA BIOS.
CardConfig card_config(Chip chip);

// The registers of one interrupt 10h call.
struct Registers {
    uint16_t ax = 0, bx = 0, cx = 0, dx = 0, di = 0;

    uint8_t ah() const { return uint8_t(ax >> 8); }
    uint8_t al() const { return uint8_t(ax); }
    uint8_t bh() const { return uint8_t(bx >> 8); }
    uint8_t bl() const { return uint8_t(bx); }
    uint8_t ch() const { return uint8_t(cx >> 8); }
    uint8_t cl() const { return uint8_t(cx); }
};

enum class RegisterFile { sequencer, graphics, crtc, ati, oak, ct };

class Card {
  public:
    Card(Display& display, CardConfig config);

    Chip chip() const { return config_.chip; }
    int memory_kb() const { return memory_kb_; }
    int granularity_kb() const { return granularity_kb_; }
    // Port accesses, BIOS calls and memory reads and writes so far.
    uint64_t accesses() const { return accesses_; }

    uint8_t in(uint16_t port);
    void out(uint16_t port, uint8_t value);
    // Interrupt 10h; buffer is the memory ES:DI (or ES:DX for the DAC block) points at.
    void video_bios(Registers& r, std::span<uint8_t> buffer);
    // A byte of the CPU's address space: the window at A0000h-BFFFFh, the ROM at
    // C0000h, the BIOS data area at 00400h; anything else reads FFh.
    uint8_t read(uint32_t address);
    void write(uint32_t address, uint8_t value);

    // Register changes of a plain VGA mode reach the picture here, as at the next frame
    // of a monitor; memory accesses and BIOS calls refresh first as well.
    void refresh() { apply_pending_geometry(); }

    // A byte of video memory by its linear address, for tests.
    uint8_t memory_byte(uint32_t linear);
    // A register's raw value, for tests.
    uint8_t register_value(RegisterFile file, uint8_t index) const;

    struct Banks {
        uint32_t read = 0, write = 0;
    };

  private:
    // The chip rows' functions work on the registers (chip_registers.cpp).
    friend struct ChipRules;

    enum class Mode { foreign, linear, planar_vga };
    struct Geometry {
        int width = 0, height = 0, line_bytes = 0;
        friend bool operator==(const Geometry&, const Geometry&) = default;
    };

    // Registers (card.cpp).
    uint8_t read_register(RegisterFile file, uint8_t index);
    void write_register(RegisterFile file, uint8_t index, uint8_t value);
    uint8_t writable_bits(RegisterFile file, uint8_t index) const;
    std::array<uint8_t, 256>& file_of(RegisterFile file);
    const std::array<uint8_t, 256>& file_of(RegisterFile file) const;
    uint8_t dac_read();
    void dac_write(uint8_t value);

    // What the chip adds (chip_registers.cpp).
    void reset_chip_registers();
    uint8_t chip_writable_bits(RegisterFile file, uint8_t index) const;
    bool chip_read(RegisterFile file, uint8_t index, uint8_t& value) const;
    bool chip_write(RegisterFile file, uint8_t index, uint8_t value);
    bool chip_port_in(uint16_t port, uint8_t& value) const;
    bool chip_port_out(uint16_t port, uint8_t value);
    Banks banks() const;

    // Video memory (video_memory.cpp).
    uint32_t wrap(uint64_t linear) const;
    uint8_t* visible_byte(uint32_t linear);
    uint8_t load(uint32_t linear);
    void store(uint32_t linear, uint8_t value);
    uint8_t window_read(uint32_t offset);
    void window_write(uint32_t offset, uint8_t value);
    bool mode_is_shown() const;
    Geometry planar_geometry() const;
    void show_geometry(Geometry geometry, bool keep_memory);
    void apply_pending_geometry();

    // Video BIOS (video_bios.cpp).
    void set_bios_mode(uint8_t mode);
    void set_linear_mode(int width, int height, int line_bytes);
    bool chip_mode_call(const Registers& r) const;
    void set_data_area(int mode, int columns, int rows, int char_height);
    void vesa_call(Registers& r, std::span<uint8_t> buffer);
    void chip_bios_call(Registers& r);
    void load_dac_block(const Registers& r, std::span<const uint8_t> table);
    void build_rom();

    Display& display_;
    CardConfig config_;
    uint64_t accesses_ = 0;
    int memory_kb_ = 256;
    int granularity_kb_ = 64;

    std::array<uint8_t, 256> sequencer_{}, graphics_{}, crtc_{}, ati_{}, oak_{}, ct_{};
    uint8_t sequencer_index_ = 0, graphics_index_ = 0, crtc_index_ = 0;
    uint8_t ati_index_ = 0, oak_index_ = 0, ct_index_ = 0;
    uint8_t misc_output_ = 0x63;
    uint8_t tseng_segment_ = 0, tseng_key_3bf_ = 0, tseng_key_3d8_ = 0;
    uint8_t ct_setup_ = 0, ct_enable_ = 0;
    uint8_t ahead_bank_ = 0;
    bool unlocked_ = false;  // the extension registers behind a key (Video Seven, Cirrus)
    uint8_t dac_write_index_ = 0, dac_read_index_ = 0;
    int dac_write_step_ = 0, dac_read_step_ = 0;
    Rgb6 dac_latch_;
    uint16_t vesa_window_ = 0;

    Mode mode_ = Mode::foreign;
    Geometry geometry_;
    bool geometry_pending_ = false;
    std::vector<uint8_t> aside_;  // the video memory that is not on the screen
    std::array<uint8_t, 0x8000> rom_{};
    std::array<uint8_t, 0x100> data_area_{};
};

}  // namespace pc::vga
