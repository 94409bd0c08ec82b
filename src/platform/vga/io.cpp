#include "platform/vga/io.h"

#include <optional>
#include <string>

#include "platform/machine/machine_private.h"

namespace pc {

namespace {

std::unique_ptr<vga::Card> the_card;
std::optional<vga::Chip> the_chip;

uint32_t address_of(uint16_t segment, uint16_t offset) {
    return (uint32_t(segment) << 4) + offset;
}

}  // namespace

namespace vga {

Chip machine_chip() {
    if (!the_chip) {
        std::string error;
        the_chip = parse_svga_setting(environment("QUILLET_SVGA"), error);
        if (!the_chip) fail_configuration(error);
    }
    return *the_chip;
}

Card& card() {
    if (!the_card) {
        Machine& m = machine();
        the_card = std::make_unique<Card>(m.display, card_config(machine_chip()));
        m.before_present = [] { card().refresh(); };
    }
    return *the_card;
}

std::unique_ptr<Card> replace_card(std::unique_ptr<Card> card) {
    std::swap(card, the_card);
    return card;
}

}  // namespace vga

uint8_t inportb(uint16_t port) {
    return vga::card().in(port);
}

void outportb(uint16_t port, uint8_t value) {
    vga::card().out(port, value);
}

void outport(uint16_t port, uint16_t value) {
    outportb(port, uint8_t(value));
    outportb(uint16_t(port + 1), uint8_t(value >> 8));
}

void int10(vga::Registers& registers, std::span<uint8_t> buffer) {
    vga::card().video_bios(registers, buffer);
}

uint8_t peekb(uint16_t segment, uint16_t offset) {
    return vga::card().read(address_of(segment, offset));
}

void pokeb(uint16_t segment, uint16_t offset, uint8_t value) {
    vga::card().write(address_of(segment, offset), value);
}

uint16_t peek(uint16_t segment, uint16_t offset) {
    return uint16_t(peekb(segment, offset) | peekb(segment, uint16_t(offset + 1)) << 8);
}

void poke(uint16_t segment, uint16_t offset, uint16_t value) {
    pokeb(segment, offset, uint8_t(value));
    pokeb(segment, uint16_t(offset + 1), uint8_t(value >> 8));
}

}  // namespace pc
